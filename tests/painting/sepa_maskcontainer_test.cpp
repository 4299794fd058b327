// The mask container and the composite picture container: creation, lookup,
// turns, and their share of a project on disk.
#include "SePa_ImageContainer.h"
#include "SePa_MaskContainer.h"
#include "sepa_compression.h"

#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

namespace
{
using D = CSePa_MaskDescription;
using Helper::CSize;

// Opens up the protected lists of the containers for the tests.
class CMasks : public CSePa_MaskContainer
{
public:
    // The tests build the container without a parent object.
    CMasks() : CSePa_MaskContainer(nullptr) {}
    // Indexes the raw buffer list, past the lookup by description. The tests below rely on its
    // layout: textures at 21 to 36 and the depth map at 37.
    CSePa_MaskBuffer& Buffer(int i) { return *m_apBuffer[size_t(i)]; }
    // Sets only the description and copies no pixels. Together with tInit() and a selected mask
    // this is enough for IsUndoAvailable() in the turn test.
    void TakeUndo(D const& m) { m_UndoMask = m; }
    void TakeClipboard(D const& m) { m_ClipboardMask = m; }
    using CSePa_MaskContainer::eCLIPBOARD;
    using CSePa_MaskContainer::eOVERLAY;
    using CSePa_MaskContainer::eUNDO;
};

// Writes a ramp in which neighbouring values differ by 7, so a shifted, turned or mirrored buffer
// cannot pass for the untouched one. Seed 3 gives 3, 10, 17 and so on. The largest buffer filled
// here has 3000 values and stays far below 65535, so nothing wraps.
void Fill(unsigned short* p, size_t n, unsigned short seed)
{
    for (size_t i = 0; i < n; ++i)
        p[i] = static_cast<unsigned short>(seed + i * 7);
}

TEST(SePaMaskContainer, OnlyOfferedMasksAndServiceBuffersGetMemory)
{
    CMasks c;
    EXPECT_FALSE(c.IsCreated());
    // The editor cannot be opened before the masks have memory, and one zero side is enough to
    // make a size invalid.
    EXPECT_THROW(c.tInit(), CSePa_ExceptionMasksNotAvailable);
    EXPECT_THROW(c.tCreateMasks(CSize(0, 4)), Helper::CExceptionInvalidParameter);
    c.tCreateMasks(CSize(40, 30));
    EXPECT_TRUE(c.IsCreated());
    std::vector<int> standard;
    for (unsigned int i = 0; i < 14; ++i) {
        // Goes from the slot number to the sub-type and back to a buffer. A slot that is not
        // offered ends at a buffer without data and is left out of the list.
        const D d(D::eTYPE_STANDARD, D::sSubType(D::eTYPE_STANDARD, i));
        if (c.AccessMaskBuffer(d).HasData())
            standard.push_back(int(i));
    }
    // Slots 0, 5, 7, 12 and 13 exist but are not offered, so they cost no memory.
    EXPECT_EQ(standard, (std::vector<int>{1, 2, 3, 4, 6, 8, 9, 10, 11}));
    for (unsigned int i = 0; i < 4; ++i)
        EXPECT_TRUE(c.AccessMaskBuffer(D(D::eTYPE_COMPOSITE, i)).HasData()) << i;
    // Clipboard, undo and overlay are not masks of their own but must match the masks' size, as
    // pixels are exchanged between them.
    for (int i : {int(CMasks::eCLIPBOARD), int(CMasks::eUNDO), int(CMasks::eOVERLAY)})
        EXPECT_EQ(c.Buffer(i).GetSize(), CSize(40, 30)) << i;
    for (int i = 0; i < 16; ++i)
        EXPECT_FALSE(c.Buffer(21 + i).HasMemory()) << "texture " << i;
    EXPECT_FALSE(c.Buffer(37).HasMemory()); // depth map
    EXPECT_FALSE(c.Buffer(37).m_bTransparentDisplay);

    // Same size keeps the content; another size starts empty.
    CSePa_MaskBuffer& sky = c.AccessMaskBuffer(D(D::eTYPE_STANDARD, D::eSTANDARD_EXPOSE_NEG));
    // Marks both the pixels and the record, so that a second creation which touches either one
    // shows up. The reference stays usable throughout, because the container resizes its buffers
    // in place.
    sky.GetData()[5] = 777;
    sky.m_pParam->bOccupied = true;
    c.tCreateMasks(CSize(40, 30));
    EXPECT_EQ(sky.GetData()[5], 777);
    EXPECT_TRUE(sky.m_pParam->bOccupied);
    // 30 x 40 has the same 1200 pixels as 40 x 30, so this also proves that width and height are
    // compared and not just the amount of memory.
    c.tCreateMasks(CSize(30, 40));
    EXPECT_EQ(sky.GetSize(), CSize(30, 40));
    EXPECT_EQ(sky.GetData()[5], 0);
    EXPECT_FALSE(sky.m_pParam->bOccupied);
}

TEST(SePaMaskContainer, LookupFallsBackForDescriptionsWithoutSlot)
{
    CMasks c;
    const D sharpen(D::eTYPE_STANDARD, D::eSTANDARD_SHARPEN);
    // Not created yet: the fallback.
    EXPECT_FALSE(c.AccessMaskBuffer(sharpen).HasData());
    c.tCreateMasks(CSize(8, 8));
    EXPECT_TRUE(c.AccessMaskBuffer(sharpen).HasData());
    // The record knows its own kind and slot, and sharpen sits in slot 6 of the standard masks.
    EXPECT_EQ(c.GetBufferParam(sharpen).eType, SSePa_ParamBase::eMASK_STANDARD);
    EXPECT_EQ(c.GetBufferParam(sharpen).uiIndex, 6u);
    EXPECT_EQ(c.GetParam(D(D::eTYPE_COMPOSITE, 3u)).uiIndex, 3u);
    // An empty description and two types without offered masks all lead to the fallback instead of
    // an exception.
    for (const D& bad : {D(), D(D::eTYPE_TEXTURE, 0u), D(D::eTYPE_3D, 0u)}) {
        EXPECT_FALSE(c.AccessMaskBuffer(bad).HasData());
        SSePa_MaskParam& fallback = c.GetParam(bad);
        EXPECT_EQ(fallback.eType, SSePa_ParamBase::eNONE);
        // Writes through the returned reference on purpose. The next GetParam() must hand out 0.5
        // again, or one caller's stray write would leak into the next caller's values.
        fallback.fCOM_ZoomRel = 0.9f;
        EXPECT_FLOAT_EQ(c.GetParam(bad).fCOM_ZoomRel, 0.5f); // reset on every hand-out
    }
    // Compares addresses, not contents: these masks are their own master, so both calls must
    // return the very same record.
    EXPECT_EQ(&c.GetMasterBufferParam(sharpen), &c.GetBufferParam(sharpen));
    EXPECT_EQ(&c.GetMasterParam(D(D::eTYPE_COMPOSITE, 1u)), &c.GetParam(D(D::eTYPE_COMPOSITE, 1u)));

    // Parameters are copied only into a valid slot of an opened editor, and keep their own kind and slot.
    SSePa_MaskParam p(SSePa_ParamBase::eTYPE_TEXTURE, 9);
    p.fCOM_ZoomRel = 0.25f;
    // Without a preceding tInit() the call is ignored and the default 0.5 remains, even though the
    // masks already have memory.
    c.SetParam(D(D::eTYPE_COMPOSITE, 2u), p);
    EXPECT_FLOAT_EQ(c.GetParam(D(D::eTYPE_COMPOSITE, 2u)).fCOM_ZoomRel, 0.5f);
    c.tInit();
    EXPECT_FALSE(c.IsMaskSelected());
    c.SetParam(D(D::eTYPE_COMPOSITE, 2u), p);
    EXPECT_FLOAT_EQ(c.GetParam(D(D::eTYPE_COMPOSITE, 2u)).fCOM_ZoomRel, 0.25f);
    EXPECT_EQ(c.GetParam(D(D::eTYPE_COMPOSITE, 2u)).eType, SSePa_ParamBase::eTYPE_COMPOSITE);
    EXPECT_EQ(c.GetParam(D(D::eTYPE_COMPOSITE, 2u)).uiIndex, 2u);
}

TEST(SePaMaskContainer, TurnDropsUndoAndClipboardAndTurnsOriginalSizes)
{
    CMasks c;
    c.tCreateMasks(CSize(6, 4));
    CSePa_MaskBuffer& m = c.AccessMaskBuffer(D(D::eTYPE_COMPOSITE, 0u));
    m.m_pParam->bOccupied = true;
    Fill(m.GetData(), 24, 1);
    // First value of the fourth row: index 18, so 1 + 18 * 7 = 127. A right turn has to bring it
    // to index 0.
    const unsigned short bottomLeft = m.GetData()[3 * 6];
    // Non-zero content is needed here, as otherwise the zero expected after the turn would prove
    // nothing.
    Fill(c.Buffer(CMasks::eCLIPBOARD).GetData(), 24, 9);
    SSePa_MaskParam& p = c.GetParam(D(D::eTYPE_COMPOSITE, 0u));
    p.iCOM_OriginalWidth = 4000;
    p.iCOM_OriginalHeight = 3000;
    // The editor is opened and a mask selected before the two descriptions are set; the assertion
    // below makes sure the turn really has something to drop.
    c.tInit();
    c.OnSelectMask(D(D::eTYPE_COMPOSITE, 0u));
    c.TakeUndo(D(D::eTYPE_COMPOSITE, 0u));
    c.TakeClipboard(D(D::eTYPE_COMPOSITE, 0u));
    ASSERT_TRUE(c.IsUndoAvailable() && c.IsClipboardAvailable());

    // A turn of the whole container swaps its sides, 6 x 4 to 4 x 6. The clipboard buffer gets the
    // new size too, but comes out empty instead of turned.
    c.tRotateRight(-1);
    EXPECT_FALSE(c.IsUndoAvailable());
    EXPECT_FALSE(c.IsClipboardAvailable());
    EXPECT_EQ(c.GetSize(), CSize(4, 6));
    EXPECT_EQ(m.GetSize(), CSize(4, 6));
    EXPECT_EQ(m.GetData()[0], bottomLeft);
    EXPECT_EQ(c.Buffer(CMasks::eCLIPBOARD).GetSize(), CSize(4, 6));
    EXPECT_EQ(c.Buffer(CMasks::eCLIPBOARD).GetData()[0], 0);
    // The size of the original picture follows the turn, 4000 x 3000 to 3000 x 4000, though its
    // pixels are not held here.
    EXPECT_EQ(p.iCOM_OriginalWidth, 3000);
    EXPECT_EQ(p.iCOM_OriginalHeight, 4000);
    c.tMirror(-1); // no turn: sizes stay
    EXPECT_EQ(p.iCOM_OriginalWidth, 3000);
}

class SePaContainerStorage : public SePaFilesTest
{
protected:
    // Saving and loading open the same settings file through this path, each with its own
    // QSettings object.
    QString Ini() const { return Path("SelectivePainter.ini"); }

    QPair<int, int> m_Version{2, 0};
};

TEST_P(SePaContainerStorage, MasksPicturesAndRecordsRoundTrip)
{
    const D standard(D::eTYPE_STANDARD, D::eSTANDARD_COLORIZE_POS), composite(D::eTYPE_COMPOSITE, 1u);
    {
        // The writing containers and their settings object live in this block only, so everything
        // checked after it has to come from disk.
        CMasks masks;
        CSePa_ImageContainer images(nullptr);
        masks.tCreateMasks(CSize(33, 17));
        images.tCreateImages(CSize(33, 17));
        CSePa_MaskBuffer& m = masks.AccessMaskBuffer(standard);
        Fill(m.GetData(), 33 * 17, 3);
        m.m_pParam->bOccupied = m.m_pParam->bActive = true;
        m.m_pParam->fIntensityRel = 0.75f;
        // Changes only the record of the composite mask and leaves it unoccupied, so its settings
        // must survive without a pixel file.
        masks.GetParam(composite).strCOM_ImagePath = QStringLiteral("/p/clouds.tif");
        masks.GetParam(composite).fCOM_AspectRel = 0.125f;
        CSePa_ImageBuffer& picture = images.AccessCompositeImageBuffer(1);
        // Pictures hold three values per pixel, so 33 * 17 * 3 = 1683 values.
        Fill(picture.GetData(), 33 * 17 * 3, 11);
        picture.m_pParam->bOccupied = true;
        QSettings s(Ini(), QSettings::IniFormat);
        masks.tSave(s, m_Dir.path());
        images.tSave(s, m_Dir.path());
        s.sync();
    }
    const QStringList files = QDir(m_Dir.path()).entryList({QStringLiteral("*.dat")}, QDir::Files, QDir::Name);
    // Only the occupied mask and the occupied picture get a data file.
    EXPECT_EQ(files, (QStringList{QStringLiteral("CompositeImage01.dat"), QStringLiteral("StandardMask03.dat")}));
    QSettings s(Ini(), QSettings::IniFormat);
    EXPECT_EQ(s.value(QStringLiteral("MaskResolution")).toSize(), QSize(33, 17));
    // Records are written for offered masks even when they are unoccupied; slot 0 is not offered
    // and has no group.
    EXPECT_TRUE(s.childGroups().contains(QStringLiteral("Mask_Standard_11")));
    EXPECT_FALSE(s.childGroups().contains(QStringLiteral("Mask_Standard_00")));
    EXPECT_TRUE(s.childGroups().contains(QStringLiteral("Image_Composite_03")));

    CMasks masks;
    CSePa_ImageContainer images(nullptr);
    // No tCreateMasks() comes first: the size is taken from the stored resolution.
    masks.tLoad(s, m_Dir.path(), m_Version);
    images.tLoad(s, m_Dir.path(), m_Version);
    ASSERT_EQ(masks.GetSize(), CSize(33, 17));
    CSePa_MaskBuffer const& m = masks.AccessMaskBuffer(standard);
    std::vector<unsigned short> expected(33 * 17);
    Fill(expected.data(), expected.size(), 3);
    EXPECT_TRUE(std::equal(expected.begin(), expected.end(), m.GetData()));
    EXPECT_TRUE(m.m_pParam->bActive);
    EXPECT_FLOAT_EQ(m.m_pParam->Intensity(), 0.75f);
    EXPECT_EQ(masks.GetParam(composite).strCOM_ImagePath, QStringLiteral("/p/clouds.tif"));
    EXPECT_FLOAT_EQ(masks.GetParam(composite).fCOM_AspectRel, 0.125f);
    EXPECT_FALSE(masks.AccessMaskBuffer(D(D::eTYPE_STANDARD, D::eSTANDARD_SHARPEN)).m_pParam->bOccupied);
    std::vector<unsigned short> pixels(33 * 17 * 3);
    Fill(pixels.data(), pixels.size(), 11);
    CSePa_ImageBuffer& picture = images.AccessCompositeImageBuffer(1);
    EXPECT_TRUE(picture.m_pParam->bOccupied);
    EXPECT_TRUE(std::equal(pixels.begin(), pixels.end(), picture.GetData()));
    // The pictures not loaded get their memory when the editor makes them, and show the
    // checkerboard then: grey 0x5858 in the first square.
    EXPECT_FALSE(images.AccessCompositeImageBuffer(0).HasMemory());
    // Creation at the same size fills in what is missing and must keep the loaded picture. Index 4
    // lies past the four pictures and gives a buffer without data.
    images.tCreateImages(CSize(33, 17));
    EXPECT_EQ(images.AccessCompositeImageBuffer(0).GetData()[0], 0x5858);
    EXPECT_TRUE(std::equal(pixels.begin(), pixels.end(), picture.GetData()));
    EXPECT_FALSE(images.AccessCompositeImageBuffer(4).HasData());
}

TEST_P(SePaContainerStorage, MissingOrWrongSizedFilesLeaveTheirBufferEmpty)
{
    const D first(D::eTYPE_STANDARD, D::eSTANDARD_EXPOSE_POS), second(D::eTYPE_STANDARD, D::eSTANDARD_DETAILS_POS),
        third(D::eTYPE_STANDARD, D::eSTANDARD_CONTRAST_NEG);
    {
        CMasks masks;
        masks.tCreateMasks(CSize(20, 10));
        for (const D& d : {first, second, third}) {
            // 20 * 10 = 200 values from seed 5, so the value at index 1 is 5 + 7 = 12, which is
            // checked after loading.
            Fill(masks.AccessMaskBuffer(d).GetData(), 200, 5);
            masks.GetBufferParam(d).bOccupied = true;
        }
        QSettings s(Ini(), QSettings::IniFormat);
        masks.tSave(s, m_Dir.path());
    }
    QFile::remove(m_Dir.filePath(QStringLiteral("StandardMask08.dat")));
    {
        QFile f(m_Dir.filePath(QStringLiteral("StandardMask11.dat")));
        ASSERT_TRUE(f.open(QIODevice::Append));
        f.write("0123456789"); // over-long
    }
    if (GetParam() == 1) {
        // A compressed file announcing another size.
        QFile f(m_Dir.filePath(QStringLiteral("StandardMask11.dat")));
        // ReadWrite keeps the existing content; WriteOnly alone would truncate the file. Just the
        // byte at offset 3 is replaced.
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        f.seek(3);
        f.write("\x01", 1);
    }
    QSettings s(Ini(), QSettings::IniFormat);
    CMasks masks;
    masks.tLoad(s, m_Dir.path(), m_Version);
    // The damaged neighbours do not stop the load: the intact mask arrives complete.
    EXPECT_TRUE(masks.GetBufferParam(first).bOccupied);
    EXPECT_EQ(masks.AccessMaskBuffer(first).GetData()[1], 12);
    for (const D& d : {second, third}) {
        // The stored record says occupied, but without usable pixels the flag has to be taken
        // back.
        EXPECT_FALSE(masks.GetBufferParam(d).bOccupied);
        EXPECT_FALSE(masks.AccessMaskBuffer(d).HasMemory());
    }
    // Made by the editor, they are empty.
    masks.tCreateMasks(CSize(20, 10));
    // The loaded mask survives the creation, while the other two get zeroed memory.
    EXPECT_EQ(masks.AccessMaskBuffer(first).GetData()[1], 12);
    for (const D& d : {second, third}) {
        CSePa_MaskBuffer const& b = masks.AccessMaskBuffer(d);
        ASSERT_TRUE(b.HasData());
        EXPECT_EQ(std::count(b.GetData(), b.GetData() + 200, 0), 200);
    }
}

// Each storage test runs twice; parameter 1 is the compressed run.
INSTANTIATE_TEST_SUITE_P(PlainAndCompressed, SePaContainerStorage, ::testing::Values(0, 1));

TEST(SePaImageContainer, CheckerboardAtCreationAndPerIndexTasks)
{
    CSePa_ImageContainer c(nullptr);
    EXPECT_THROW(c.tInit(), CSePa_ExceptionImagesNotAvailable);
    c.tCreateImages(CSize(50, 20));
    EXPECT_NO_THROW(c.tInit());
    for (unsigned int i = 0; i < 4; ++i) {
        EXPECT_FALSE(c.AccessCompositeImageBuffer(i).m_pParam->bOccupied);
        EXPECT_EQ(c.AccessCompositeImageBuffer(i).GetData()[0], 0x5858) << i;
    }
    CSePa_ImageBuffer& two = c.AccessCompositeImageBuffer(2);
    two.m_pParam->bOccupied = true;
    Fill(two.GetData(), 50 * 20 * 3, 1);
    // First channel of the last pixel in row 0: index 147, so 1 + 147 * 7 = 1030. Mirroring brings
    // this pixel to the start of the row.
    const unsigned short lastOfFirstRow = two.GetData()[49 * 3];
    c.tMirror(2);
    EXPECT_EQ(two.GetData()[0], lastOfFirstRow);
    EXPECT_EQ(c.AccessCompositeImageBuffer(1).GetData()[0], 0x5858); // not selected: untouched
    EXPECT_EQ(c.GetSize(), CSize(50, 20));
    // An index of -1 turns all pictures and with them the container's size, whereas the mirroring
    // above was limited to picture 2.
    c.tRotateLeft(-1);
    EXPECT_EQ(c.GetSize(), CSize(20, 50));
    CSePa_ImageBuffer const& one = c.AccessCompositeImageBuffer(1);
    EXPECT_EQ(one.GetSize(), CSize(20, 50));
    EXPECT_EQ(std::count(one.GetData(), one.GetData() + 20 * 50 * 3, 0), 20 * 50 * 3); // unoccupied turns black
    c.DestroyImages();
    EXPECT_FALSE(c.IsCreated());
    // The reference is still valid here, because destroying the pictures frees their memory but
    // keeps the buffer objects.
    EXPECT_FALSE(two.HasMemory());
}
} // namespace
