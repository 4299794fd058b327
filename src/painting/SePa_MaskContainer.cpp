/*
 * Keeps masks of four kinds with their parameter records, three service buffers for clipboard,
 * undo and overlay, and the ARGB pictures that show the selected mask and the overlay. A mask
 * description leads through the table of kinds to one buffer and one record; a failed lookup gives
 * an emptied fallback. Masks must be created or loaded before tInit, and selecting and editing
 * need tInit. Edits change the 16-bit pixels, mark the mask where saving depends on it, and then
 * renew the display picture. Those pictures share memory with the ARGB buffers, so the two have to
 * be replaced together.
 */
#include "SePa_MaskContainer.h"
#include "logcategories.h"

#include "VX_settings.h"
#include "hdrmainwindow.h"
#include "image/VX_zoom.h"
#include "kernelthreads.h"
#include "mask/VX_calc_mask.h"

#include <QMessageBox>
#include <QSettings>
#include <QSize>

#include <algorithm>
#include <cstring>
#include <iostream>

namespace
{
using D = CSePa_MaskDescription;
using P = SSePa_ParamBase;

// Maps a mask kind to its run of slots: count is the length of the run, and the two first values
// are its starts in m_apBuffer and m_apMaskParam.
struct SKind {
    D::EType type;
    int count;
    int firstBuffer;
    int firstParam;
    P::EType bufferKind;
    P::EType paramKind;
};

// The runs join without gaps or overlaps: 3 + 14 = 17, 17 + 4 = 21, 21 + 16 = 37. Buffers start at
// 3 because the service buffers come first, so a record lies 3 places before its buffer: texture
// mask 5 has buffer 26 and record 23. Changing a count moves the runs after it, and eDEPTH,
// ePARAM_DEPTH and the fallback slots must move with them.
const SKind s_Kinds[] = {
    {D::eTYPE_STANDARD, 14, 3, 0, P::eMASK_STANDARD, P::eTYPE_STANDARD},
    {D::eTYPE_COMPOSITE, 4, 17, 14, P::eMASK_COMPOSITE, P::eTYPE_COMPOSITE},
    {D::eTYPE_TEXTURE, 16, 21, 18, P::eMASK_TEXTURE, P::eTYPE_TEXTURE},
    {D::eTYPE_3D, 1, 37, 34, P::eMASK_3D, P::eTYPE_3D},
};

// Gives null for a type without a row; callers test for that before they use the run.
SKind const* KindOf(D::EType type)
{
    for (SKind const& k : s_Kinds)
        if (k.type == type)
            return &k;
    return nullptr;
}

QString const& FileName(D::EType type)
{
    switch (type) {
    case D::eTYPE_STANDARD:
        return CSePa_MaskContainer::ID_STANDARD_MASK;
    case D::eTYPE_COMPOSITE:
        return CSePa_MaskContainer::ID_COMPOSITE_MASK;
    case D::eTYPE_TEXTURE:
        return CSePa_MaskContainer::ID_TEXTURE_MASK;
    // The depth mask takes this branch, as would any type without its own case.
    default:
        return CSePa_MaskContainer::ID_3D_MASK;
    }
}
} // namespace

// Makes all buffer and record objects up front. Later code dereferences the array entries without
// a null test, so each slot has to be filled here; the pixel memory follows in tCreateMasks or
// tLoad.
CSePa_MaskContainer::CSePa_MaskContainer(CSelectivePainter* pSelectivePainter, QObject* parent)
    : QObject(parent), Base(pSelectivePainter), m_bInitialised(false), m_bSelectedMaskImageValid(false),
      m_bOverlayMaskImageValid(false)
{
    // Service buffers and the fallback belong to no single mask, so they carry neither a kind nor
    // an index.
    for (int i : {int(eCLIPBOARD), int(eUNDO), int(eOVERLAY), int(eFALLBACK)})
        m_apBuffer[size_t(i)] = std::make_unique<CSePa_MaskBuffer>(P::eNONE, P::uiNO_INDEX);
    for (SKind const& k : s_Kinds)
        for (int i = 0; i < k.count; ++i) {
            // There is just one depth mask, so its record goes without an index, while its buffer
            // still gets index 0.
            const bool bDepth = k.type == D::eTYPE_3D;
            m_apBuffer[size_t(k.firstBuffer + i)] =
                std::make_unique<CSePa_MaskBuffer>(k.bufferKind, unsigned(i), !bDepth);
            m_apMaskParam[size_t(k.firstParam + i)] =
                std::make_unique<SSePa_MaskParam>(k.paramKind, bDepth ? P::uiNO_INDEX : unsigned(i));
        }
    m_apMaskParam[ePARAM_FALLBACK] = std::make_unique<SSePa_MaskParam>(P::eNONE, P::uiNO_INDEX);
    m_pFallbackBufferParam = std::make_unique<SSePa_MaskBufferParam>(P::eNONE, P::uiNO_INDEX, true);
    Reset();
}

CSePa_MaskContainer::~CSePa_MaskContainer() { DestroyMasks(); }

bool CSePa_MaskContainer::IsOffered(D::EType type, unsigned int index) { return D::sIsOffered(type, index); }

// Visits the offered masks in table order and leaves the service buffers out. The method is const,
// yet the callback gets a writable buffer, because a const unique_ptr does not make its target
// const.
template <typename F> void CSePa_MaskContainer::ForEachOffered(F const& fn) const
{
    for (SKind const& k : s_Kinds)
        for (int i = 0; i < k.count; ++i)
            if (IsOffered(k.type, unsigned(i)))
                fn(k.type, unsigned(i), *m_apBuffer[size_t(k.firstBuffer + i)]);
}

// ---------------------------------------------------------------- lifecycle

void CSePa_MaskContainer::tCreateMasks(Helper::CSize const& size)
{
    if (m_bCreated) {
        // Service buffers a closed editor gave back, and the masks a load made no buffer for (it
        // read no data for them), do not decide whether the masks still fit: they are made now.
        bool bValid = m_Size == size;
        // A service buffer counts against the masks only if it has memory and does not fit; one
        // that was given back is no reason to throw the loaded masks away.
        for (int i : {int(eCLIPBOARD), int(eUNDO), int(eOVERLAY)})
            bValid = bValid && (!m_apBuffer[size_t(i)]->HasMemory() || IsBufferValid(*m_apBuffer[size_t(i)], size));
        ForEachOffered([&](D::EType, unsigned int, CSePa_MaskBuffer& buffer) {
            bValid = bValid && (!buffer.HasMemory() || IsBufferValid(buffer, size));
        });
        if (bValid) {
            for (int i : {int(eCLIPBOARD), int(eUNDO), int(eOVERLAY)}) {
                CSePa_MaskBuffer& buffer = *m_apBuffer[size_t(i)];
                if (!buffer.HasMemory()) {
                    buffer.tCreate(size);
                    buffer.m_pParam->Reset();
                }
            }
            // Empty, with the record the load read.
            ForEachOffered([&](D::EType, unsigned int, CSePa_MaskBuffer& buffer) {
                // Masks that already hold pixels are left exactly as they are, which is what lets
                // a loaded project survive the opening of the editor.
                if (buffer.HasMemory())
                    return;
                buffer.tCreate(size);
                buffer.ClrData();
                CountCreated(buffer);
            });
            return;
        }
        // A single buffer that does not fit condemns the whole set, and everything is then made
        // anew below.
        DestroyMasks();
    }
    ResetCreated();
    // By the time this throws, masks of an earlier size have already been destroyed.
    if (size.width() < 1 || size.height() < 1)
        throw Helper::CExceptionInvalidParameter();
    auto create = [this, &size](CSePa_MaskBuffer& buffer) {
        buffer.tCreate(size);
        buffer.m_pParam->Reset();
        CountCreated(buffer);
    };
    for (int i : {int(eCLIPBOARD), int(eUNDO), int(eOVERLAY)})
        create(*m_apBuffer[size_t(i)]);
    ForEachOffered([&](D::EType, unsigned int, CSePa_MaskBuffer& buffer) { create(buffer); });
    SetCreated(size);
}

// Prepares the display side for masks that already exist. Exit and Reset come first, so a throw
// leaves the container uninitialised, with no selection and no old display pictures.
// m_bInitialised is set last, once both display buffers have been made.
void CSePa_MaskContainer::tInit()
{
    Exit();
    Reset();
    if (!m_bCreated)
        throw CSePa_ExceptionMasksNotAvailable();
    if (m_Size.width() < 1 || m_Size.height() < 1)
        throw Helper::CExceptionInvalidParameter();
    m_SelectedMaskARGB.tCreate(m_Size);
    m_OverlayMaskARGB.tCreate(m_Size);
    m_bInitialised = true;
}

void CSePa_MaskContainer::Exit()
{
    // The pictures go before the buffers, since they only wrap that memory and would otherwise
    // point at freed pixels for a moment. The masks themselves are kept.
    m_SelectedMaskImage = QImage();
    m_OverlayMaskImage = QImage();
    m_SelectedMaskARGB.Destroy();
    m_OverlayMaskARGB.Destroy();
    m_PartialARGB.Destroy();
    m_bInitialised = false;
}

// Forgets the selection and which masks the undo and clipboard pixels came from, without freeing
// any pixels.
void CSePa_MaskContainer::Reset()
{
    m_bInitialised = false;
    m_bSelectedMaskImageValid = false;
    m_bOverlayMaskImageValid = false;
    m_SelectedMask.Reset();
    m_ClipboardMask.Reset();
    m_UndoMask.Reset();
}

void CSePa_MaskContainer::DestroyMasks()
{
    ResetCreated();
    std::uint64_t freed = 0, bytes = 0;
    // The bound stops short of the fallback but takes in the service buffers, which come before
    // the masks.
    for (int i = 0; i < eFALLBACK; ++i)
        FreeBuffer(*m_apBuffer[size_t(i)], freed, bytes);
    for (int i = 0; i < ePARAM_FALLBACK; ++i)
        m_apMaskParam[size_t(i)]->Reset();
    CommitDestroy(freed, bytes);
}

int CSePa_MaskContainer::ReleaseServiceBuffers()
{
    // The descriptions go together with the pixels: if m_UndoMask stayed valid, IsUndoAvailable
    // would offer an undo that has no data behind it. tCreateMasks makes the buffers again when
    // needed.
    m_UndoMask.Reset();
    m_ClipboardMask.Reset();
    m_bOverlayMaskImageValid = false;
    std::uint64_t freed = 0, bytes = 0;
    for (int i : {int(eCLIPBOARD), int(eUNDO), int(eOVERLAY)})
        FreeBuffer(*m_apBuffer[size_t(i)], freed, bytes);
    CommitDestroy(freed, bytes);
    return int(freed);
}

int CSePa_MaskContainer::ServiceBuffersHeld() const
{
    int held = 0;
    for (int i : {int(eCLIPBOARD), int(eUNDO), int(eOVERLAY)})
        held += m_apBuffer[size_t(i)]->HasMemory() ? 1 : 0;
    return held;
}

// ---------------------------------------------------------------- lookup

bool CSePa_MaskContainer::Slot(D const& mask, int& buffer, int& param) const
{
    // Turns a description into its two slot numbers. It fails before creation, for an invalid
    // description and for an index beyond the run, and then leaves both outputs alone. Composite
    // mask 2 gives buffer 17 + 2 = 19 and record 14 + 2 = 16. Whether the mask is offered is not
    // tested here.
    if (!m_bCreated || !mask.IsValid())
        return false;
    SKind const* kind = KindOf(mask.eType);
    const int index = mask.SubTypeIdx();
    if (kind == nullptr || index < 0 || index >= kind->count)
        return false;
    buffer = kind->firstBuffer + index;
    param = kind->firstParam + index;
    return true;
}

// Unlike Slot this does not ask whether masks were created, so the buffer it returns may have no
// pixel memory. An index outside the kind gives null, not the fallback.
CSePa_MaskBuffer* CSePa_MaskContainer::SlotBuffer(D::EType type, unsigned int index)
{
    SKind const* kind = KindOf(type);
    return kind != nullptr && index < unsigned(kind->count) ? m_apBuffer[size_t(kind->firstBuffer) + index].get()
                                                            : nullptr;
}

SSePa_MaskParam* CSePa_MaskContainer::SlotParam(D::EType type, unsigned int index)
{
    SKind const* kind = KindOf(type);
    return kind != nullptr && index < unsigned(kind->count) ? m_apMaskParam[size_t(kind->firstParam) + index].get()
                                                            : nullptr;
}

CSePa_MaskBuffer& CSePa_MaskContainer::AccessMaskBuffer(D const& mask)
{
    int buffer = 0, param = 0;
    if (Slot(mask, buffer, param))
        return *m_apBuffer[size_t(buffer)];
    // Operations on the emptied fallback find no data and do nothing.
    CSePa_MaskBuffer& fallback = *m_apBuffer[eFALLBACK];
    // Emptied at each failed lookup. All failed lookups share this one object, so two references
    // gained that way are the same buffer.
    fallback.Destroy();
    fallback.m_pParam->Reset();
    return fallback;
}

CSePa_MaskBuffer const& CSePa_MaskContainer::AccessMaskBuffer(D const& mask) const
{
    // The cast is needed because a failed lookup empties the fallback, even when the caller only
    // holds a const container.
    return const_cast<CSePa_MaskContainer*>(this)->AccessMaskBuffer(mask);
}

SSePa_MaskBufferParam& CSePa_MaskContainer::GetBufferParam(D const& mask) { return *AccessMaskBuffer(mask).m_pParam; }

SSePa_MaskBufferParam const& CSePa_MaskContainer::GetBufferParam(D const& mask) const
{
    return *AccessMaskBuffer(mask).m_pParam;
}

SSePa_MaskParam& CSePa_MaskContainer::GetParam(D const& mask)
{
    int buffer = 0, param = 0;
    if (Slot(mask, buffer, param))
        return *m_apMaskParam[size_t(param)];
    zoInfo(lcPainting).noquote().nospace()
        << "CSePa_MaskContainer::GetParam() -> Parameter of selected mask are not available -> using fallback.";
    // What a caller writes into this record is lost at the next failed lookup, which resets it.
    SSePa_MaskParam& fallback = *m_apMaskParam[ePARAM_FALLBACK];
    fallback.Reset();
    return fallback;
}

SSePa_MaskParam const& CSePa_MaskContainer::GetParam(D const& mask) const
{
    return const_cast<CSePa_MaskContainer*>(this)->GetParam(mask);
}

// Looks for the mask of the same kind whose bFlag is set. The mask asked for wins if it has the
// flag, then the others are tried by rising index: asked for mask 5 without the flag, with 2 and 7
// flagged, it returns the record of 2. With no flag in the whole kind the caller gets a reset
// fallback.
SSePa_MaskBufferParam& CSePa_MaskContainer::GetMasterBufferParam(D const& mask)
{
    int buffer = 0, param = 0;
    if (Slot(mask, buffer, param) && m_apBuffer[size_t(buffer)]->m_pParam->bFlag)
        return *m_apBuffer[size_t(buffer)]->m_pParam;
    const int count = mask.NumSubTypes();
    for (int i = 0; i < count; ++i) {
        const D other(mask.eType, unsigned(i));
        if (Slot(other, buffer, param) && m_apBuffer[size_t(buffer)]->m_pParam->bFlag)
            return *m_apBuffer[size_t(buffer)]->m_pParam;
    }
    m_pFallbackBufferParam->Reset();
    return *m_pFallbackBufferParam;
}

SSePa_MaskBufferParam const& CSePa_MaskContainer::GetMasterBufferParam(D const& mask) const
{
    return const_cast<CSePa_MaskContainer*>(this)->GetMasterBufferParam(mask);
}

// Makes the same search in the same order as GetMasterBufferParam, so both return records of the
// same slot. A change to one search has to be made in the other too.
SSePa_MaskParam& CSePa_MaskContainer::GetMasterParam(D const& mask)
{
    int buffer = 0, param = 0;
    if (Slot(mask, buffer, param) && m_apBuffer[size_t(buffer)]->m_pParam->bFlag)
        return *m_apMaskParam[size_t(param)];
    const int count = mask.NumSubTypes();
    for (int i = 0; i < count; ++i) {
        const D other(mask.eType, unsigned(i));
        if (Slot(other, buffer, param) && m_apBuffer[size_t(buffer)]->m_pParam->bFlag)
            return *m_apMaskParam[size_t(param)];
    }
    SSePa_MaskParam& fallback = *m_apMaskParam[ePARAM_FALLBACK];
    fallback.Reset();
    return fallback;
}

SSePa_MaskParam const& CSePa_MaskContainer::GetMasterParam(D const& mask) const
{
    return const_cast<CSePa_MaskContainer*>(this)->GetMasterParam(mask);
}

// Both halves are needed: a description may be valid while the display memory is not there yet.
bool CSePa_MaskContainer::IsMaskSelected() const { return m_bInitialised && m_SelectedMask.IsValid(); }

void CSePa_MaskContainer::SetParam(D const& mask, SSePa_MaskParam const& param)
{
    int buffer = 0, slot = 0;
    if (!m_bInitialised || !Slot(mask, buffer, slot))
        return;
    SSePa_MaskParam& target = *m_apMaskParam[size_t(slot)];
    // The values only: the record keeps its own kind and slot.
    const SSePa_ParamBase own = target;
    target = param;
    // Assigning through the base reference puts back the base part alone, so the values just
    // copied from param stay.
    static_cast<SSePa_ParamBase&>(target) = own;
}

// ---------------------------------------------------------------- geometry

void CSePa_MaskContainer::tPerformCrop(SSePa_BufferDesc const& desc, Helper::CRect const& rect, CSePa_MaskBuffer& temp)
{
    zoInfo(lcPainting).noquote().nospace() << "CSePa_MaskContainer::tPerformCrop()";
    tPerformTask(eTASK_CROP, desc, rect, temp);
}

void CSePa_MaskContainer::tPerformMirror(SSePa_BufferDesc const& desc, CSePa_MaskBuffer& temp)
{
    zoInfo(lcPainting).noquote().nospace() << "CSePa_MaskContainer::tPerformMirror()";
    tPerformTask(eTASK_MIRROR, desc, Helper::CRect(QPoint(0, 0), QPoint(-1, -1)), temp);
}

void CSePa_MaskContainer::tPerformFlip(SSePa_BufferDesc const& desc, CSePa_MaskBuffer& temp)
{
    zoInfo(lcPainting).noquote().nospace() << "CSePa_MaskContainer::tPerformFlip()";
    tPerformTask(eTASK_FLIP, desc, Helper::CRect(QPoint(0, 0), QPoint(-1, -1)), temp);
}

void CSePa_MaskContainer::tPerformRotateLeft(SSePa_BufferDesc const& desc, CSePa_MaskBuffer& temp)
{
    zoInfo(lcPainting).noquote().nospace() << "CSePa_MaskContainer::tPerformRotateLeft()";
    tPerformTask(eTASK_ROTATE_LEFT, desc, Helper::CRect(QPoint(0, 0), QPoint(-1, -1)), temp);
}

void CSePa_MaskContainer::tPerformRotateRight(SSePa_BufferDesc const& desc, CSePa_MaskBuffer& temp)
{
    zoInfo(lcPainting).noquote().nospace() << "CSePa_MaskContainer::tPerformRotateRight()";
    tPerformTask(eTASK_ROTATE_RIGHT, desc, Helper::CRect(QPoint(0, 0), QPoint(-1, -1)), temp);
}

// The description is ignored: a geometry task reaches all offered masks, so they keep one common
// size. Undo and clipboard are forgotten, because their pixels were taken in the old geometry.
void CSePa_MaskContainer::tPerformTask(ETask task, SSePa_BufferDesc const&, Helper::CRect const& rect,
                                       CSePa_MaskBuffer& temp)
{
    ClearUndo();
    m_ClipboardMask.Reset();
    // The service buffers take the size of temp, so the caller must have given it the size of the
    // result beforehand.
    const Helper::CSize size = temp.GetSize();
    for (int i : {int(eCLIPBOARD), int(eUNDO), int(eOVERLAY)}) {
        CSePa_MaskBuffer& buffer = *m_apBuffer[size_t(i)];
        if (!buffer.HasMemory())
            continue;
        if (size.width() < 1 || size.height() < 1)
            throw Helper::CExceptionInvalidParameter();
        // These buffers are not turned or cropped, only made again at the new size. Those without
        // memory stay that way.
        buffer.Destroy();
        buffer.tCreate(size);
    }
    // Only a quarter turn exchanges width and height; a crop, mirror or flip leaves the recorded
    // size of the composite's source alone.
    const bool bTurn = task == eTASK_ROTATE_LEFT || task == eTASK_ROTATE_RIGHT;
    for (SKind const& k : s_Kinds)
        for (int i = 0; i < k.count; ++i) {
            if (!IsOffered(k.type, unsigned(i)))
                continue;
            tPerformTask(task, rect, temp, *m_apBuffer[size_t(k.firstBuffer + i)]);
            if (bTurn && k.type == D::eTYPE_COMPOSITE) {
                // The picture file the composite was made from turns with it.
                SSePa_MaskParam& param = *m_apMaskParam[size_t(k.firstParam + i)];
                // A recorded 4000 by 3000 becomes 3000 by 4000, and a second turn restores it.
                std::swap(param.iCOM_OriginalWidth, param.iCOM_OriginalHeight);
            }
        }
}

// ---------------------------------------------------------------- project storage

QString CSePa_MaskContainer::FilePath(QString const& strFolder, QString const& strName, unsigned int index) const
{
    // The index is padded to two digits, so index 7 gives a name ending in 07.dat. tSave and tLoad
    // both call this, which keeps their names in step.
    return QStringLiteral("%1/%2%3.dat").arg(strFolder, strName).arg(index, 2, 10, QLatin1Char('0'));
}

void CSePa_MaskContainer::tSave(QSettings& settings, QString const& strFolder) const
{
    zoInfo(lcPainting).noquote().nospace() << "CSePa_MaskContainer::tSave()";
    if (!m_bCreated) {
        zoInfo(lcPainting).noquote().nospace() << "CSePa_MaskContainer::Save() -> There is nothing to save...";
        return;
    }
    ClrFileList();
    settings.setValue(ID_RESOLUTION, QSize(m_Size));
    for (SKind const& k : s_Kinds) {
        // The depth mask is handled after the loop, where its skipped cases are also logged.
        if (k.type == D::eTYPE_3D)
            continue;
        for (int i = 0; i < k.count; ++i) {
            if (!IsOffered(k.type, unsigned(i)))
                continue;
            CSePa_MaskBuffer& buffer = *m_apBuffer[size_t(k.firstBuffer + i)];
            // Both records are stored for each offered mask, even an empty one. The pixel file is
            // listed only for an occupied mask, so an operation that fills a mask has to set
            // bOccupied or its pixels are not saved.
            m_apMaskParam[size_t(k.firstParam + i)]->Save(settings);
            buffer.m_pParam->Save(settings);
            if (buffer.m_pParam->bOccupied)
                m_IO.m_IOParams.append({FilePath(strFolder, FileName(k.type), unsigned(i)), &buffer});
        }
    }
    if (IsOffered(D::eTYPE_3D, 0)) {
        CSePa_MaskBuffer& depth = *m_apBuffer[eDEPTH];
        depth.m_pParam->Save(settings);
        if (depth.m_pParam->bOccupied)
            m_IO.m_IOParams.append({FilePath(strFolder, ID_3D_MASK, 0), &depth});
        else
            zoInfo(lcPainting).noquote().nospace()
                << "CSePa_MaskContainer::tSave() -> Mask isn't occupied -> Skipping save of buffer data.";
        m_apMaskParam[ePARAM_DEPTH]->Save(settings);
    } else {
        zoInfo(lcPainting).noquote().nospace()
            << "CSePa_MaskContainer::tSave() -> 3D section not enabled -> Skipping save of its parameter.";
    }
    // The loop above only collects paths and buffers; the files are written here in one go, after
    // the settings.
    tSaveListedFiles();
}

void CSePa_MaskContainer::tLoad(QSettings& settings, QString const& strFolder, QPair<int, int>& version)
{
    zoInfo(lcPainting).noquote().nospace() << "CSePa_MaskContainer::tLoad()";
    // Old masks go first, so a project without stored masks leaves the container empty instead of
    // showing those of the project before it.
    DestroyMasks();
    ClrRefusedFiles();
    // A missing key counts as 0 by 0 and takes the early return below.
    const QSize size =
        SePa_StoredResolution(settings.value(ID_RESOLUTION, QSize(0, 0)), "CSePa_MaskContainer::tLoad()");
    if (size.width() < 1 || size.height() < 1) {
        zoInfo(lcPainting).noquote().nospace() << "CSePa_MaskContainer::tLoad() -> There is nothing to load...";
        return;
    }
    // Buffers only for the masks whose files are read; the editor makes the others when it opens.
    const Helper::CSize masks(size);
    const bool bCompressed = VX_UI_GetBufferCompressionMode() == 1;
    ClrFileList();
    for (SKind const& k : s_Kinds) {
        if (k.type == D::eTYPE_3D)
            continue;
        for (int i = 0; i < k.count; ++i) {
            if (!IsOffered(k.type, unsigned(i)))
                continue;
            CSePa_MaskBuffer& buffer = *m_apBuffer[size_t(k.firstBuffer + i)];
            // Both records are read before the mask is listed, so its bOccupied already comes from
            // the project at that point.
            m_apMaskParam[size_t(k.firstParam + i)]->Load(settings, version);
            buffer.m_pParam->Load(settings, version);
            tListForLoad(buffer, FilePath(strFolder, FileName(k.type), unsigned(i)), masks, bCompressed);
        }
    }
    if (IsOffered(D::eTYPE_3D, 0)) {
        CSePa_MaskBuffer& depth = *m_apBuffer[eDEPTH];
        depth.m_pParam->Load(settings, version);
        if (depth.m_pParam->bOccupied)
            tListForLoad(depth, FilePath(strFolder, ID_3D_MASK, 0), masks, bCompressed);
        else
            zoInfo(lcPainting).noquote().nospace()
                << "CSePa_MaskContainer::tLoad() -> Mask isn't occupied -> Skipping load of buffer data.";
    }
    // This record is read whether or not the depth mask is offered, while tSave stores it only if
    // it is.
    m_apMaskParam[ePARAM_DEPTH]->Load(settings, version);
    // The common size is recorded before the pixel files are read. Masks left without pixel memory
    // get it from a later tCreateMasks of the same size.
    SetCreated(masks);
    tLoadListedFiles("CSePa_MaskContainer::tLoad()", bCompressed);
}

// ---------------------------------------------------------------- selection and display

void CSePa_MaskContainer::OnSelectMask(D const& rMask)
{
    if (!m_bInitialised)
        return;
    // The order matters: the refresh and the recomputation work on the selected mask, and
    // listeners should find both done when the signal arrives. An invalid description deselects,
    // and GetSelectedMaskImage then returns the null picture.
    m_SelectedMask = rMask;
    RefreshSelectedMaskImage();
    if (m_fnRecomputeResult)
        m_fnRecomputeResult();
    emit SigUpdate(17u); // canvas picture and mask panel
}

// Returns a reference in either case, so a caller can draw without a null pointer test but has to
// expect a null QImage.
QImage const& CSePa_MaskContainer::GetSelectedMaskImage() const
{
    return IsMaskSelected() && m_bSelectedMaskImageValid ? m_SelectedMaskImage : m_NullImage;
}

QImage const& CSePa_MaskContainer::GetOverlayMaskImage() const
{
    return m_bOverlayMaskImageValid ? m_OverlayMaskImage : m_NullImage;
}

bool CSePa_MaskContainer::SelectedHasData() { return IsMaskSelected() && AccessSelectedMaskBuffer().HasData(); }

void CSePa_MaskContainer::ConvertWhole(CSePa_MaskBuffer const& mask, Helper::CARGB32Buffer& target, QImage& image) const
{
    const Helper::CSize size = mask.GetSize();
    // Remembered before tCreate, which may give the buffer other memory. The old address is only
    // compared, never read.
    const auto* const previous = target.GetData();
    target.tCreate(size);
    {
        // The block limits the engine lock to the conversion itself; the QImage is dealt with
        // after its release.
        VX_EngineLock lock(VX_EngineMutex());
        VX_MT_ConvertGrey16toARGB8888(size.width(), size.height(), 0, 0, size.width(), size.height(), 1.0f,
                                      size.width(), size.height(), mask.GetData(), target.GetData(),
                                      mask.m_bTransparentDisplay ? 1 : 0, m_MaskColor.red(), m_MaskColor.green(),
                                      m_MaskColor.blue());
    }
    // The picture shares the display memory; it is made anew whenever that memory or its size changed.
    if (image.isNull() || previous != target.GetData() || image.size() != QSize(size) ||
        image.constBits() != reinterpret_cast<uchar const*>(target.GetData()))
        image = QImage(reinterpret_cast<uchar*>(target.GetData()), size.width(), size.height(),
                       qsizetype(size.width()) * 4, QImage::Format_ARGB32);
}

// Renews the display picture after a change of the mask. With a valid brush and a picture already
// in place only the area around the brush is converted, which keeps painting on large masks quick;
// otherwise the whole mask is.
void CSePa_MaskContainer::GenerateSelectedMaskImage(SSePa_Brush const& brush)
{
    if (!IsMaskSelected())
        return;
    CSePa_MaskBuffer const& mask = AccessSelectedMaskBuffer();
    if (!m_bSelectedMaskImageValid || !brush.IsValid()) {
        // The flag drops first, so a mask without data leaves no old picture on show.
        m_bSelectedMaskImageValid = false;
        if (!mask.HasData())
            return;
        ConvertWhole(mask, m_SelectedMaskARGB, m_SelectedMaskImage);
        m_bSelectedMaskImageValid = true;
        return;
    }
    // The patch is copied into the existing picture, so both must have the same size; if not, the
    // picture is left as it is.
    if (!mask.HasData() || m_SelectedMaskARGB.GetSize() != mask.GetSize())
        return;
    const int w = mask.GetSize().width(), h = mask.GetSize().height();
    const int side = brush.iSize;
    const int r = Helper::MathRound(float(side) * 0.5f);
    // The brush square gets a margin of 2 pixels on each side and is cut to the mask. Size 20 at x
    // = 100 gives r = 10, so x0 = 88 and x1 = 112, which is 24 columns; in a mask 105 wide x1
    // becomes 105. A brush fully outside leaves nothing to convert.
    const int x0 = std::max(brush.pntTo.x() - r - 2, 0);
    const int y0 = std::max(brush.pntTo.y() - r - 2, 0);
    const int x1 = std::min(brush.pntTo.x() - r + side + 2, w); // exclusive
    const int y1 = std::min(brush.pntTo.y() - r + side + 2, h);
    if (x1 - x0 < 1 || y1 - y0 < 1)
        return;
    const Helper::CSize part(x1 - x0, y1 - y0);
    m_PartialARGB.tCreate(part);
    {
        VX_EngineLock lock(VX_EngineMutex());
        VX_MT_ConvertGrey16toARGB8888(w, h, x0, y0, x1, y1, 1.0f, part.width(), part.height(), mask.GetData(),
                                      m_PartialARGB.GetData(), mask.m_bTransparentDisplay ? 1 : 0, m_MaskColor.red(),
                                      m_MaskColor.green(), m_MaskColor.blue());
    }
    // The patch goes in row by row, because its rows are shorter than those of the picture. With w
    // = 1000, x0 = 88 and y0 = 38, its first row lands at element 38088. The QImage wraps this
    // same memory, so it shows the change without being made again.
    for (int y = 0; y < part.height(); ++y)
        std::memcpy(m_SelectedMaskARGB.GetData() + std::size_t(y0 + y) * std::size_t(w) + std::size_t(x0),
                    m_PartialARGB.GetData() + std::size_t(y) * std::size_t(part.width()),
                    std::size_t(part.width()) * sizeof(unsigned int));
}

void CSePa_MaskContainer::GenerateOverlayMaskImage()
{
    m_bOverlayMaskImageValid = false;
    CSePa_MaskBuffer const& overlay = *m_apBuffer[eOVERLAY];
    if (!overlay.HasData())
        return;
    ConvertWhole(overlay, m_OverlayMaskARGB, m_OverlayMaskImage);
    m_bOverlayMaskImageValid = true;
}

// To be called after pixels of the selected mask have been painted. bOccupied makes tSave write
// the mask's file. Returns false if nothing is selected or the mask has no data.
bool CSePa_MaskContainer::UtilizeSelectedMask(SSePa_Brush const& brush)
{
    if (!SelectedHasData())
        return false;
    GetSelectedMaskBufferParam().bOccupied = true;
    GetSelectedMaskBufferParam().bActive = true;
    GenerateSelectedMaskImage(brush);
    return true;
}

void CSePa_MaskContainer::UtilizeOverlayMask()
{
    CSePa_MaskBuffer& overlay = *m_apBuffer[eOVERLAY];
    if (!overlay.HasData())
        return;
    overlay.m_pParam->bOccupied = true;
    GenerateOverlayMaskImage();
}

// Does nothing for an overlay that is not occupied, so repeated calls cost no clearing or
// conversion.
void CSePa_MaskContainer::ClearOverlayMask()
{
    CSePa_MaskBuffer& overlay = *m_apBuffer[eOVERLAY];
    if (!overlay.HasData() || !overlay.m_pParam->bOccupied)
        return;
    overlay.m_pParam->bOccupied = false;
    overlay.ClrData();
    GenerateOverlayMaskImage();
    zoInfo(lcPainting).noquote().nospace() << "CSePa_MaskContainer::ClearOverlayMask() -> Done.";
}

// ---------------------------------------------------------------- undo and clipboard

namespace
{
// Guards CopyPixels, which trusts both buffers to have the same size. It is also false for a
// service buffer that was given back.
bool SameElements(CSePa_MaskBuffer const& a, CSePa_MaskBuffer const& b)
{
    return a.HasData() && b.HasData() && a.GetSize() == b.GetSize();
}

void CopyPixels(CSePa_MaskBuffer const& from, CSePa_MaskBuffer& to)
{
    // Masks have 16 bits per pixel, so 1000 by 800 pixels are 1,600,000 bytes.
    std::memcpy(to.GetData(), from.GetData(),
                std::size_t(from.GetSize().width()) * std::size_t(from.GetSize().height()) * sizeof(unsigned short));
}
} // namespace

// Has to run before the mask is changed. There is one undo buffer for all masks, so each copy
// replaces the one before it.
void CSePa_MaskContainer::CopySelectedMaskToUndo()
{
    if (!IsMaskSelected())
        return;
    CSePa_MaskBuffer const& mask = AccessSelectedMaskBuffer();
    CSePa_MaskBuffer& undo = *m_apBuffer[eUNDO];
    if (!SameElements(mask, undo))
        return;
    CopyPixels(mask, undo);
    // Set only after the copy, so the description always names the mask whose pixels are in the
    // buffer.
    m_UndoMask = m_SelectedMask;
}

bool CSePa_MaskContainer::IsUndoAvailable() const
{
    // The stored pixels belong to one mask. Selecting another makes the undo unavailable; coming
    // back to the first makes it available again, unless it was cleared or replaced meanwhile.
    return IsMaskSelected() && m_UndoMask.IsValid() && m_UndoMask == m_SelectedMask;
}

bool CSePa_MaskContainer::CopyUndoToSelectedMask()
{
    if (!IsUndoAvailable())
        return false;
    CSePa_MaskBuffer& mask = AccessSelectedMaskBuffer();
    CSePa_MaskBuffer const& undo = *m_apBuffer[eUNDO];
    if (!SameElements(mask, undo))
        return false;
    CopyPixels(undo, mask);
    mask.m_pParam->bOccupied = true;
    // The stored state can be used once; a second undo without a new copy returns false.
    ClearUndo();
    RefreshSelectedMaskImage();
    return true;
}

void CSePa_MaskContainer::ClearUndo() { m_UndoMask.Reset(); }

void CSePa_MaskContainer::CopySelectedMaskToClipboard()
{
    if (!IsMaskSelected())
        return;
    CSePa_MaskBuffer const& mask = AccessSelectedMaskBuffer();
    CSePa_MaskBuffer& clipboard = *m_apBuffer[eCLIPBOARD];
    if (!SameElements(mask, clipboard))
        return;
    CopyPixels(mask, clipboard);
    m_ClipboardMask = m_SelectedMask;
}

// In contrast to the undo, the clipboard may be pasted into any selected mask, so the source need
// not match the selection.
bool CSePa_MaskContainer::IsClipboardAvailable() const { return IsMaskSelected() && m_ClipboardMask.IsValid(); }

bool CSePa_MaskContainer::ClipboardEquatesSelected() const
{
    return IsClipboardAvailable() && m_ClipboardMask == m_SelectedMask;
}

bool CSePa_MaskContainer::CopyClipboardToSelectedMask(ECopyMode mode)
{
    if (!SelectedHasData() || !IsClipboardAvailable())
        return false;
    CSePa_MaskBuffer& mask = AccessSelectedMaskBuffer();
    CSePa_MaskBuffer const& clipboard = *m_apBuffer[eCLIPBOARD];
    if (!clipboard.HasData() || clipboard.GetSize() != mask.GetSize())
        return false;
    // A mode outside the known range falls back to the solid copy, so the engine never gets an
    // unknown number.
    const int engineMode = (mode >= eCOPY_SOLID && mode <= eCOPY_DIFFERENCE) ? int(mode) : int(eCOPY_SOLID);
    int result;
    {
        VX_EngineLock lock(VX_EngineMutex());
        result = VX_MT_CalcSPGrey16PasteBoolean(engineMode, mask.GetSize().width(), mask.GetSize().height(),
                                                clipboard.GetData(), mask.GetData());
    }
    // The engine reports success with 0. After anything else the flags and the picture stay as
    // they were.
    if (result != 0)
        return false;
    mask.m_pParam->bOccupied = true;
    mask.m_pParam->bActive = true;
    RefreshSelectedMaskImage();
    return true;
}

// ---------------------------------------------------------------- mask operations

bool CSePa_MaskContainer::ClearSelectedMask()
{
    if (!SelectedHasData())
        return false;
    CSePa_MaskBuffer& mask = AccessSelectedMaskBuffer();
    // An unoccupied mask gets no pixel file at the next save. Its memory stays, so painting can go
    // on at once.
    mask.m_pParam->bOccupied = false;
    mask.ClrData();
    RefreshSelectedMaskImage();
    return true;
}

bool CSePa_MaskContainer::InvertSelectedMask()
{
    if (!SelectedHasData())
        return false;
    CSePa_MaskBuffer& mask = AccessSelectedMaskBuffer();
    // The inverse of an empty mask is a full one, so the mask has to count as occupied from now
    // on.
    mask.m_pParam->bOccupied = true;
    unsigned short* p = mask.GetData();
    const std::size_t n = std::size_t(mask.GetSize().width()) * std::size_t(mask.GetSize().height());
    for (std::size_t i = 0; i < n; ++i)
        p[i] = static_cast<unsigned short>(~p[i]);
    RefreshSelectedMaskImage();
    return true;
}

bool CSePa_MaskContainer::PerformOnSelectedMask(EMaskOperations operation, bool bStrong)
{
    if (!SelectedHasData())
        return false;
    zoInfo(lcPainting).noquote().nospace()
        << "CSePa_MaskContainer::PerformOnSelectedMask() -> Operation: " << int(operation)
        << "   Strong: " << (bStrong ? 1 : 0);
    CSePa_MaskBuffer& mask = AccessSelectedMaskBuffer();
    const int w = mask.GetSize().width(), h = mask.GetSize().height();
    // The strong variant repeats erosion or dilation 5 times. Smoothing takes no count but a flag
    // of its own.
    const int iterations = bStrong ? 5 : 1;
    int result;
    {
        VX_EngineLock lock(VX_EngineMutex());
        switch (operation) {
        case eOP_ERODE:
            result = VX_MT_CalcSPGrey16Erode(iterations, w, h, mask.GetData());
            break;
        case eOP_DILATE:
            result = VX_MT_CalcSPGrey16Dilate(iterations, w, h, mask.GetData());
            break;
        case eOP_SMOOTH:
            result = VX_MT_CalcSPGrey16Smooth(bStrong ? 1 : 0, w, h, mask.GetData());
            break;
        default:
            // Leaving from inside the block also releases the engine lock, as it is a local
            // object.
            return false;
        }
    }
    if (result != 0)
        return false;
    RefreshSelectedMaskImage();
    return true;
}

bool CSePa_MaskContainer::LoadToSelectedMask()
{
    if (!SelectedHasData() || g_pHDRMainWindow == nullptr)
        return false;
    const QString path = g_pHDRMainWindow->ImageFileDialog();
    // An empty path means that no file was chosen, so it ends quietly without a message.
    if (path.isEmpty())
        return false;
    CSePa_MaskBuffer& mask = AccessSelectedMaskBuffer();
    const int w = mask.GetSize().width(), h = mask.GetSize().height();
    // The picture is read straight into the mask's own memory, so the mask's size is passed along
    // and the buffer is not made anew.
    const int result = g_pHDRMainWindow->LoadImageToGrey16Buffer(path, w, h, mask.GetData());
    // The names are for the log only; what happens next depends on the number, and anything but 0
    // counts as a failure.
    const char* name = result == 0    ? "VX_SUCCESS"
                       : result == -1 ? "VX_OUTOFMEMORY"
                       : result == -2 ? "VX_ZEROPOINTER"
                       : result == -7 ? "VX_NORESOLUTION"
                       : result == -8 ? "VX_NOPATH"
                                      : "___UNKNOWN___";
    zoInfo(lcPainting).noquote().nospace()
        << "CSePa_MaskContainer::LoadToSelectedMask() -> Resolution: " << w << "/" << h << "    Result: " << name;
    if (result != 0) {
        // The user learns why nothing changed, not only the log.
        QMessageBox::warning(g_pHDRMainWindow, QObject::tr("Maske laden"),
                             result == -1 ? QObject::tr("Das Bild konnte nicht gelesen werden oder es ist nicht genug "
                                                        "Arbeitsspeicher verfügbar:\n%1")
                                                .arg(path)
                                          : QObject::tr("Das Bild konnte nicht geladen werden:\n%1").arg(path));
        return false;
    }
    // Marked only after success, so a failed load does not turn an empty mask into one that gets
    // saved.
    mask.m_pParam->bOccupied = true;
    mask.m_pParam->bActive = true;
    RefreshSelectedMaskImage();
    return true;
}

void CSePa_MaskContainer::SaveSelectedMask() const
{
    if (!IsMaskSelected() || g_pHDRMainWindow == nullptr)
        return;
    // The selected mask is looked up through the const overload, since this method changes nothing
    // in the mask.
    CSePa_MaskBuffer const& mask = AccessMaskBuffer(m_SelectedMask);
    if (!mask.HasData())
        return;
    const int w = mask.GetSize().width(), h = mask.GetSize().height();
    zoInfo(lcPainting).noquote().nospace()
        << "CSePa_MaskContainer::SaveSelectedMask() -> Resolution: " << w << "/" << h;
    g_pHDRMainWindow->SaveGrey16BufferToImage(w, h, mask.GetData());
}
