/*
 * Holds the pixel buffers of a fixed set of composite pictures and carries them through creation,
 * geometry tasks, saving and loading. The buffer objects are made once in the constructor;
 * afterwards their pixel memory comes and goes while the objects stay. Creation, geometry tasks,
 * saving and loading skip the indices IsOffered turns down, whereas DestroyImages goes over all
 * slots. Either tCreateImages or tLoad has to run before tInit accepts the container. A load may
 * leave pictures without pixel memory, and a later tCreateImages with the same size fills these
 * gaps without touching the loaded ones.
 */
#include "SePa_ImageContainer.h"
#include "logcategories.h"

#include "SePa_MaskDescription.h"
#include "VX_settings.h"

#include <QSettings>
#include <QSize>

#include <iostream>

namespace
{
// Fills the rectangle argument of mirror, flip and both turns, which unlike the crop have no area
// to give.
const Helper::CRect s_WholePicture(QPoint(0, 0), QPoint(-1, -1));
}

CSePa_ImageContainer::CSePa_ImageContainer(CSelectivePainter* pSelectivePainter, QObject* parent)
    : QObject(parent), Base(pSelectivePainter)
{
    for (unsigned int i = 0; i < uiIMAGES; ++i)
        m_apBuffer[i] = std::make_unique<CSePa_ImageBuffer>(SSePa_ParamBase::eIMAGE_COMPOSITE, i);
    // The fallback carries no picture index, so its record cannot be mistaken for that of a
    // numbered picture.
    m_pFallbackBuffer = std::make_unique<CSePa_ImageBuffer>(SSePa_ParamBase::eNONE, SSePa_ParamBase::uiNO_INDEX);
}

// The body runs while the buffer array still exists, so the memory is released and reported to the
// base class before the members go.
CSePa_ImageContainer::~CSePa_ImageContainer() { DestroyImages(); }

bool CSePa_ImageContainer::IsOffered(unsigned int index)
{
    return CSePa_MaskDescription::sIsOffered(CSePa_MaskDescription::eTYPE_COMPOSITE, index);
}

// Another size discards the pixels: the old buffers are destroyed and the offered ones made anew.
// A size below 1 by 1 throws, and by then the old pictures are already gone.
void CSePa_ImageContainer::tCreateImages(Helper::CSize const& size)
{
    if (m_bCreated) {
        // The pictures a load made no buffer for (it read no data for them) do not decide whether
        // the pictures still fit: they are made now, showing the checkerboard.
        bool bValid = m_Size == size;
        for (unsigned int i = 0; i < uiIMAGES; ++i)
            if (IsOffered(i))
                bValid = bValid && (!m_apBuffer[i]->HasMemory() || IsBufferValid(*m_apBuffer[i], size));
        if (bValid) {
            for (unsigned int i = 0; i < uiIMAGES; ++i) {
                if (!IsOffered(i) || m_apBuffer[i]->HasMemory())
                    continue;
                // The parameter record stays as the load read it; the full creation further down
                // resets it instead.
                m_apBuffer[i]->tCreate(size);
                m_apBuffer[i]->SetCheckerboard();
                CountCreated(*m_apBuffer[i]);
            }
            return;
        }
        DestroyImages();
    }
    ResetCreated();
    if (size.width() < 1 || size.height() < 1)
        throw Helper::CExceptionInvalidParameter();
    for (unsigned int i = 0; i < uiIMAGES; ++i) {
        if (!IsOffered(i))
            continue;
        m_apBuffer[i]->tCreate(size);
        m_apBuffer[i]->m_pParam->Reset();
        CountCreated(*m_apBuffer[i]);
    }
    // Reached only if each tCreate in the loop went through, since one that throws leaves the
    // method before the size is recorded.
    SetCreated(size);
    // With no index offered there is nothing to fill, yet the container still has its size
    // recorded.
    if (m_uiBufferCount == 0)
        return;
    for (unsigned int i = 0; i < uiIMAGES; ++i)
        if (IsOffered(i))
            m_apBuffer[i]->SetCheckerboard();
}

// Allocates nothing; it only refuses to go on when no pictures were created or their size is below
// 1 by 1.
void CSePa_ImageContainer::tInit()
{
    if (!m_bCreated)
        throw CSePa_ExceptionImagesNotAvailable();
    if (m_Size.width() < 1 || m_Size.height() < 1)
        throw Helper::CExceptionInvalidParameter();
}

void CSePa_ImageContainer::DestroyImages()
{
    ResetCreated();
    // The totals are gathered over all buffers so that the base class is told once, at the end.
    std::uint64_t freed = 0, bytes = 0;
    for (auto& buffer : m_apBuffer)
        FreeBuffer(*buffer, freed, bytes);
    CommitDestroy(freed, bytes);
}

CSePa_ImageBuffer& CSePa_ImageContainer::AccessCompositeImageBuffer(unsigned int index)
{
    if (m_bCreated && index < uiIMAGES)
        return *m_apBuffer[index];
    // Emptied at each failed lookup, so nothing an earlier caller left behind shows up. One object
    // serves all failed lookups, so a reference kept from one of them loses its content at the
    // next.
    m_pFallbackBuffer->Destroy();
    m_pFallbackBuffer->m_pParam->Reset();
    return *m_pFallbackBuffer;
}

void CSePa_ImageContainer::tPerformCrop(SSePa_BufferDesc const& desc, Helper::CRect const& rect,
                                        CSePa_ImageBuffer& temp)
{
    zoInfo(lcPainting).noquote().nospace() << "CSePa_ImageContainer::tPerformCrop()";
    tPerformTask(eTASK_CROP, desc, rect, temp);
}

void CSePa_ImageContainer::tPerformMirror(SSePa_BufferDesc const& desc, CSePa_ImageBuffer& temp)
{
    zoInfo(lcPainting).noquote().nospace() << "CSePa_ImageContainer::tPerformMirror()";
    tPerformTask(eTASK_MIRROR, desc, s_WholePicture, temp);
}

void CSePa_ImageContainer::tPerformFlip(SSePa_BufferDesc const& desc, CSePa_ImageBuffer& temp)
{
    zoInfo(lcPainting).noquote().nospace() << "CSePa_ImageContainer::tPerformFlip()";
    tPerformTask(eTASK_FLIP, desc, s_WholePicture, temp);
}

void CSePa_ImageContainer::tPerformRotateLeft(SSePa_BufferDesc const& desc, CSePa_ImageBuffer& temp)
{
    zoInfo(lcPainting).noquote().nospace() << "CSePa_ImageContainer::tPerformRotateLeft()";
    tPerformTask(eTASK_ROTATE_LEFT, desc, s_WholePicture, temp);
}

void CSePa_ImageContainer::tPerformRotateRight(SSePa_BufferDesc const& desc, CSePa_ImageBuffer& temp)
{
    zoInfo(lcPainting).noquote().nospace() << "CSePa_ImageContainer::tPerformRotateRight()";
    tPerformTask(eTASK_ROTATE_RIGHT, desc, s_WholePicture, temp);
}

void CSePa_ImageContainer::tPerformTask(ETask task, SSePa_BufferDesc const& desc, Helper::CRect const& rect,
                                        CSePa_ImageBuffer& temp)
{
    for (unsigned int i = 0; i < uiIMAGES; ++i) {
        // An index from 0 to 3 picks one picture and anything else picks all: 2 reaches picture 2
        // alone, -1 or 4 reaches every offered one. The range tests come first, so the cast never
        // sees a negative number.
        const bool bSelected = desc.iIndex < 0 || desc.iIndex > 3 || unsigned(desc.iIndex) == i;
        if (bSelected && IsOffered(i))
            tPerformTask(task, rect, temp, *m_apBuffer[i]);
    }
}

QString CSePa_ImageContainer::FilePath(QString const& strFolder, QString const& strName, unsigned int index) const
{
    // The index is padded to two digits: index 3 with the name CompositeImage ends in
    // CompositeImage03.dat. Save and load both build their paths here, so they agree on the name.
    return QStringLiteral("%1/%2%3.dat").arg(strFolder, strName).arg(index, 2, 10, QLatin1Char('0'));
}

void CSePa_ImageContainer::tSave(QSettings& settings, QString const& strFolder) const
{
    zoInfo(lcPainting).noquote().nospace() << "CSePa_ImageContainer::tSave()";
    if (!m_bCreated) {
        zoInfo(lcPainting).noquote().nospace() << "CSePa_ImageContainer::Save() -> There is nothing to save...";
        return;
    }
    ClrFileList();
    settings.setValue(ID_COMPOSITE_RESOLUTION, QSize(m_Size));
    for (unsigned int i = 0; i < uiIMAGES; ++i) {
        if (!IsOffered(i))
            continue;
        // The record is stored for an unoccupied picture too; only the pixel file depends on
        // bOccupied.
        m_apBuffer[i]->m_pParam->Save(settings);
        if (m_apBuffer[i]->m_pParam->bOccupied)
            m_IO.m_IOParams.append({FilePath(strFolder, ID_COMPOSITE_IMAGE, i), m_apBuffer[i].get()});
    }
    tSaveListedFiles();
}

void CSePa_ImageContainer::tLoad(QSettings& settings, QString const& strFolder, QPair<int, int>& version)
{
    zoInfo(lcPainting).noquote().nospace() << "CSePa_ImageContainer::tLoad()";
    DestroyImages();
    ClrRefusedFiles();
    // The default of 0 by 0 covers a project without this key and leads to the early return below,
    // with no pictures created.
    const QSize size =
        SePa_StoredResolution(settings.value(ID_COMPOSITE_RESOLUTION, QSize(0, 0)), "CSePa_ImageContainer::tLoad()");
    if (size.width() < 1 || size.height() < 1) {
        zoInfo(lcPainting).noquote().nospace() << "CSePa_ImageContainer::tLoad() -> There is nothing to load...";
        return;
    }
    // Buffers only for the pictures whose files are read; the editor makes the others when it opens.
    const Helper::CSize images(size);
    const bool bCompressed = VX_UI_GetBufferCompressionMode() == 1;
    ClrFileList();
    for (unsigned int i = 0; i < uiIMAGES; ++i) {
        if (!IsOffered(i))
            continue;
        m_apBuffer[i]->m_pParam->Load(settings, version);
        tListForLoad(*m_apBuffer[i], FilePath(strFolder, ID_COMPOSITE_IMAGE, i), images, bCompressed);
    }
    SetCreated(images);
    // A picture whose file cannot be read shows the checkerboard, as every picture not loaded does.
    tLoadListedFiles("CSePa_ImageContainer::tLoad()", bCompressed,
                     [](CSePa_ImageBuffer& buffer) { buffer.SetCheckerboard(); });
}
