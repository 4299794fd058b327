// Lists every key binding the registry handed out.
#pragma once

#include <QDialog>
#include <QString>

class CShortcutHelper;

class HDRShortcutWindow : public QDialog
{
public:
    explicit HDRShortcutWindow(QWidget* parent);
    void CreateText(CShortcutHelper* helper);
    QString m_strText;
};
