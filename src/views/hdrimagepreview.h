#pragma once

#include <QString>
#include <QWidget>

// The main picture preview. So far it only keeps the text shown beside its radius circle.
class HDRImagePreview : public QWidget
{
    Q_OBJECT
public:
    explicit HDRImagePreview(QWidget* parent = nullptr);
    ~HDRImagePreview() override;

    void SetRadiusText(QString text);
    QString GetRadiusText() const { return m_sRadiusText; }

private:
    QString m_sRadiusText;
};

// The one main preview; null while there is none.
extern HDRImagePreview* g_pHDRImagePreview;
