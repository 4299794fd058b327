// Product, edition and version with the about text, credits and licences.
#pragma once

#include "hdrdialogs.h"

class QPushButton;

class HDRAboutWindow : public HDRInfoDialog
{
    Q_OBJECT
public:
    explicit HDRAboutWindow(QWidget* parent);

    void CloseControlled();
    // The version box's text: header, about text, and the home-page address
    // in place of every "CODE_HOMEPAGEURL" in any letter case.
    static QString VersionText(const QString& aboutText, const QString& homepage);

    QPushButton* m_pOkButton = nullptr;

public slots:
    void confirmClicked();
    void done(int r) override;

protected:
    void showEvent(QShowEvent* event) override;
};
