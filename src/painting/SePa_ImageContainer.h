// The four pictures the composite masks paint in (16-bit RGB at the masks'
// size): creation with the checkerboard, per-picture or whole turns and crop,
// and their share of a project.
#pragma once

#include "SePa_BufferContainer.h"

#include <QObject>
#include <QPair>
#include <QString>

#include <array>
#include <memory>

class QSettings;

class CSePa_ImageContainer : public QObject, public CSePa_BufferContainer<CSePa_ImageBuffer>
{
    Q_OBJECT

public:
    using Base = CSePa_BufferContainer<CSePa_ImageBuffer>;

    static inline const QString ID_COMPOSITE_RESOLUTION = QStringLiteral("CompositeImageResolution");
    static inline const QString ID_COMPOSITE_IMAGE = QStringLiteral("CompositeImage");
    static constexpr unsigned int uiIMAGES = 4;

    explicit CSePa_ImageContainer(CSelectivePainter* pSelectivePainter, QObject* parent = nullptr);
    ~CSePa_ImageContainer() override;

    // Every offered picture at `size`, filled with the checkerboard; pictures of that size keep their content.
    void tCreateImages(Helper::CSize const& size);
    void tInit();
    void Exit() {}
    void Reset() {}
    void DestroyImages();

    // The picture of composite mask `index`, or an emptied fallback without data.
    CSePa_ImageBuffer& AccessCompositeImageBuffer(unsigned int index);

    void tSave(QSettings& settings, QString const& strFolder) const;
    void tLoad(QSettings& settings, QString const& strFolder, QPair<int, int>& version);
    QString FilePath(QString const& strFolder, QString const& strName, unsigned int index) const;

protected:
    void tPerformCrop(SSePa_BufferDesc const& desc, Helper::CRect const& rect, CSePa_ImageBuffer& temp) override;
    void tPerformMirror(SSePa_BufferDesc const& desc, CSePa_ImageBuffer& temp) override;
    void tPerformFlip(SSePa_BufferDesc const& desc, CSePa_ImageBuffer& temp) override;
    void tPerformRotateLeft(SSePa_BufferDesc const& desc, CSePa_ImageBuffer& temp) override;
    void tPerformRotateRight(SSePa_BufferDesc const& desc, CSePa_ImageBuffer& temp) override;
    void tPerformTask(ETask task, SSePa_BufferDesc const& desc, Helper::CRect const& rect, CSePa_ImageBuffer& temp);
    using Base::tPerformTask;

    std::array<std::unique_ptr<CSePa_ImageBuffer>, uiIMAGES> m_apBuffer;
    std::unique_ptr<CSePa_ImageBuffer> m_pFallbackBuffer;

private:
    static bool IsOffered(unsigned int index);
};
