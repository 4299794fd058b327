/*
 * Checks how a series of bracketed exposures takes pictures in, picks a master, derives synthetic
 * exposures from it, notices changed merge inputs, and turns or crops its pictures together.
 * Typically a test fills a fixture series with small generated exposures, then compares buffers,
 * recorded kernel runs and recorded messages with expected values. Adding a picture picks no
 * master, so UpdateMaster has to run before synthetic exposures can be derived. RememberState has
 * to run before the change that HasStateChanged is to notice, and a merge clears that snapshot.
 * Preview size and scaling factor are global, so tests that change them set them again afterwards.
 */
#include "exposureseries.h"
#include "model_fixture.h"
#include "options.h"

#include "VX_settings.h"
#include "alignmentthreads.h"

#include <QStringList>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <memory>
#include <thread>
#include <vector>

namespace
{

// A series of n built exposures of w x h (preview pw x ph), luminance rising with the index.
class SeriesTest : public ::testing::Test
{
protected:
    // Replacing this with a new series constructs the new one before the old one is destroyed, so
    // g_pExposureSeries is null afterwards and not the new series.
    std::unique_ptr<CExposureSeries> series = std::make_unique<CExposureSeries>();
    // Plain pointers in the order of creation, whatever the series does to its own order. The
    // series owns what it holds, so entries dangle once it deletes them or is replaced; clear this
    // vector together with the series.
    std::vector<CExposure*> e;

    // The seed 100 + i makes each picture reproducible: a second makeExposure call with the same
    // sizes and seed gives the pixels to compare against. Luminance runs 0.1, 0.2, 0.3 and so on,
    // so no two exposures look alike to the snapshot.
    void fill(int n, int w = 40, int h = 30, int pw = 20, int ph = 15)
    {
        for (int i = 0; i < n; ++i) {
            CExposure* x = makeExposure(w, h, pw, ph, uint32_t(100 + i));
            x->m_fAvgLuminance = 0.1f * float(i + 1);
            series->AddExposure(x);
            e.push_back(x);
        }
    }
    std::vector<CExposure*> order() const { return series->m_vecExposures; }
    // Counts the flags on the exposures instead of looking at m_pMaster, so a flag left behind on
    // a former master shows up as a count of 2.
    int masters() const
    {
        const auto& all = series->m_vecExposures;
        return int(std::count_if(all.begin(), all.end(), [](const CExposure* x) { return x->m_bMaster; }));
    }
};

// Builds what Add expects from a decoded file. The bitmap passes to the series only if Add accepts
// it; after a refusal the test still has to unload it. A null bitmap stands for a file that could
// not be decoded.
SExposure record(FIBITMAP* bitmap, const char* path = "/pictures/shot.jpg")
{
    SExposure r;
    r.strFilePath = path;
    r.pBitmap = bitmap;
    // The same value the image-load job leaves in m_fLuminance.
    r.fPreviewLuminance = -1.0f;
    return r;
}

} // namespace

// ---------------------------------------------------------------- life

TEST_F(SeriesTest, NewSeriesIsEmptyAndCurrent)
{
    EXPECT_EQ(g_pExposureSeries, series.get());
    EXPECT_TRUE(series->m_vecExposures.empty());
    // Room for thirty from the start means that filling the series to its limit never reallocates
    // the vector.
    EXPECT_GE(series->m_vecExposures.capacity(), 30u);
    EXPECT_EQ(series->m_pMaster, nullptr);
    // No size is set until the first picture brings one.
    EXPECT_EQ(series->m_iWidth, -1);
    EXPECT_FLOAT_EQ(series->m_fHDRContrast, 1.0f);
    EXPECT_EQ(series->m_pDepthMap, nullptr);
    EXPECT_TRUE(series->m_strKernelName.isEmpty());
    // The table holds IProject pointers, and a base-class pointer may differ in address from the
    // object's own, hence the cast before comparing.
    EXPECT_TRUE(std::find(std::begin(IProject::s_ppPtr), std::end(IProject::s_ppPtr),
                          static_cast<IProject*>(series.get())) != std::end(IProject::s_ppPtr))
        << "the series takes part in projects";
}

TEST_F(SeriesTest, DestroyingAnySeriesClearsTheCurrentOne)
{
    auto batch = std::make_unique<CExposureSeries>();
    EXPECT_EQ(g_pExposureSeries, batch.get());
    auto current = std::make_unique<CExposureSeries>();
    // At this point current is the registered series and batch is not, yet ending batch still
    // resets the pointer, although current is alive.
    batch.reset();
    EXPECT_EQ(g_pExposureSeries, nullptr);
}

// A batch run's series, made and ended on its worker while the GUI thread
// reads the current series, never touches it.
TEST_F(SeriesTest, ASeriesOfItsOwnLeavesTheCurrentOneAlone)
{
    auto current = std::make_unique<CExposureSeries>();
    // With the Own role neither the constructor nor the destructor writes g_pExposureSeries; both
    // halves are checked, one before and one after the reset.
    auto own = std::make_unique<CExposureSeries>(CExposureSeries::ERole::Own);
    EXPECT_EQ(g_pExposureSeries, current.get());
    own.reset();
    EXPECT_EQ(g_pExposureSeries, current.get());
}

TEST_F(SeriesTest, ConstructionRegistersTheExposureJobs)
{
    // The fixture has already constructed a series, and that is what filled in the exposure hooks.
    const SAlignmentJobHooks& hooks = VX_GetAlignmentJobHooks();
    EXPECT_NE(hooks.exposureBuffers, nullptr);
    EXPECT_NE(hooks.exposureResize, nullptr);
    EXPECT_NE(hooks.exposureRotateLeft, nullptr);
    EXPECT_NE(hooks.exposureRotateRight, nullptr);
    EXPECT_NE(hooks.exposureMirror, nullptr);
    EXPECT_NE(hooks.exposureFlip, nullptr);
    // ASSERT and not EXPECT, because the load job below depends on this hook.
    ASSERT_NE(hooks.loadImageToFiBitmap, nullptr);
    EXPECT_NE(hooks.buildAlignmentScroll, nullptr) << "the engine's own hooks stay";

    // The image-load job decodes a real picture through the hook.
    CAlignmentScheduler scheduler(2);
    CAlignmentThread* job = scheduler.Enqueue(AT_LoadImage);
    job->m_sFilePath = QString::fromStdString(testDataPath("brackets/park-ghost/exp_2.jpg"));
    CAlignmentThread* missing = scheduler.Enqueue(AT_LoadImage);
    missing->m_sFilePath = "/nowhere/missing.jpg";
    // Results may be read only after Process returns. The job objects are still valid then, and a
    // decoded bitmap is left for the caller to unload.
    scheduler.Process();
    ASSERT_NE(job->m_pBitmap, nullptr);
    EXPECT_EQ(FreeImage_GetWidth(job->m_pBitmap), 512u);
    EXPECT_FLOAT_EQ(job->m_fLuminance, -1.0f);
    // A file that cannot be read shows only as a null bitmap on its own job; the other job still
    // delivers its picture.
    EXPECT_EQ(missing->m_pBitmap, nullptr);
    FreeImage_Unload(job->m_pBitmap);
}

TEST_F(SeriesTest, BufferJobSeesTheManualWeights)
{
    fill(1);
    SExposureBuffers out;
    ASSERT_TRUE(VX_GetAlignmentJobHooks().exposureBuffers(e[0], &out));
    // The job gets the exposure's own buffers, not copies, so the exposure has to outlive the job.
    EXPECT_EQ(out.picture, e[0]->m_pBuffer);
    EXPECT_EQ(out.width, 40);
    EXPECT_EQ(out.previewHeight, 15);
    // The maps are stored as signed shorts while the job structure takes unsigned ones, so the
    // same memory is compared through a cast.
    EXPECT_EQ(out.weightmap, reinterpret_cast<unsigned short*>(e[0]->m_pManualWeightmap));
    EXPECT_EQ(out.previewWeightmap, reinterpret_cast<unsigned short*>(e[0]->m_pManualWeightmapPrev));
}

TEST_F(SeriesTest, MemoryReserveIsCounted)
{
    EXPECT_TRUE(series->CreateDummyBuffer());
    unsigned char* reserve = series->m_pDummyBuffer;
    EXPECT_TRUE(series->CreateDummyBuffer());
    EXPECT_EQ(series->m_pDummyBuffer, reserve) << "one block for nested users";
    EXPECT_EQ(series->m_iDummyBufferCount, 2);
    series->ClearDummyBuffer();
    EXPECT_NE(series->m_pDummyBuffer, nullptr);
    series->ClearDummyBuffer();
    EXPECT_EQ(series->m_pDummyBuffer, nullptr);
    // One call more than there were reservations: the count goes 2, 1, 0 and then stays at 0. Were
    // it to reach -1, the next reservation would bring it only to 0 and the count would no longer
    // match its users.
    series->ClearDummyBuffer();
    EXPECT_EQ(series->m_iDummyBufferCount, 0);
}

// ---------------------------------------------------------------- adding files

TEST_F(SeriesTest, FirstPictureNeedsFiveHundredPixelsEachWay)
{
    // Each side is tried alone at 499 so that a check of only one side, or of the area, would be
    // caught; 500 itself is accepted.
    struct Case {
        int w, h;
        bool kept;
    } cases[] = {{499, 800, false}, {800, 499, false}, {500, 500, true}};
    MessageRecorder messages;
    for (const Case& c : cases) {
        // Without this the lines of the previous refused case would still be in the list compared
        // below.
        messages.Clear();
        CExposureSeries s;
        FIBITMAP* bitmap = makeBitmap(c.w, c.h);
        // The answer tells whether the series is full, not whether the picture was taken: it is
        // false here for refused and accepted pictures alike. Only the size of the list shows
        // which happened.
        EXPECT_FALSE(s.Add(record(bitmap)));
        EXPECT_EQ(s.m_vecExposures.size(), c.kept ? 1u : 0u) << c.w << "x" << c.h;
        if (!c.kept)
            FreeImage_Unload(bitmap); // a refused picture stays with the caller
        const std::vector<MessageRecorder::SLine> refused{
            {1, "shot.jpg: Die geladene Bilddatei hat eine zu geringe Auflösung.", 2}};
        EXPECT_EQ(messages.Lines(), c.kept ? std::vector<MessageRecorder::SLine>{} : refused);
        if (c.kept) {
            EXPECT_EQ(s.m_iWidth, c.w);
            // The first exposure also sets the preview size of the whole series.
            EXPECT_EQ(s.m_iWidthPrev, s.m_vecExposures[0]->m_iWidthPrev);
            EXPECT_EQ(s.m_vecExposures[0]->m_strFileName, "shot.jpg");
        }
    }
}

TEST_F(SeriesTest, LaterPicturesMustMatchTheFullSize)
{
    MessageRecorder messages;
    ASSERT_FALSE(series->Add(record(makeBitmap(600, 500))));
    FIBITMAP* other = makeBitmap(601, 500);
    // The backslash path checks that the message shows only the last path component, with Windows
    // separators too.
    EXPECT_FALSE(series->Add(record(other, "C:\\shots\\wide.tif")));
    EXPECT_EQ(messages.Lines(), (std::vector<MessageRecorder::SLine>{
                                    {1, "wide.tif: Die geladene Bilddatei hat nicht die passene Auflösung.", 2}}));
    EXPECT_EQ(series->m_vecExposures.size(), 1u);
    FreeImage_Unload(other);
    // Another preview budget, the same full size: accepted.
    VX_UI_SetPreviewSize(0.1f);
    // Only the full size is compared on adding, so an exposure can join with a preview size unlike
    // that of the series. RecalcPreview brings them together again.
    EXPECT_FALSE(series->Add(record(makeBitmap(600, 500))));
    VX_UI_SetPreviewSize(1.0f);
    ASSERT_EQ(series->m_vecExposures.size(), 2u);
    EXPECT_NE(series->m_vecExposures[1]->m_iWidthPrev, series->m_iWidthPrev);
    EXPECT_FALSE(series->Add(record(nullptr))) << "a file that was not decoded is dropped";
    EXPECT_EQ(series->m_vecExposures.size(), 2u);
    EXPECT_EQ(series->m_pMaster, nullptr) << "Add picks no master";
}

TEST_F(SeriesTest, AddsRealBracketPictures)
{
    // Real pictures are smaller than a series accepts as its first; they join a series built from them.
    for (int i = 0; i < 5; ++i) {
        const std::string rel = "brackets/park-ghost/exp_" + std::to_string(i) + ".jpg";
        FIBITMAP* bitmap = loadBitmap(rel);
        ASSERT_NE(bitmap, nullptr);
        auto* x = new CExposure;
        // AddExposure takes exposures that are already built, so Load and then Prepare have to be
        // run by hand here; Add would refuse these pictures as a first one for being under 500
        // pixels high.
        ASSERT_TRUE(x->Load(QString::fromStdString(testDataPath(rel)), bitmap));
        ASSERT_TRUE(x->Prepare(bitmap, -1.0f));
        series->AddExposure(x);
    }
    ASSERT_EQ(series->m_vecExposures.size(), 5u);
    EXPECT_EQ(series->m_iWidth, 512);
    series->UpdateMaster();
    EXPECT_EQ(series->m_pMaster, series->m_vecExposures[2]) << "the middle exposure, EV 0";
    EXPECT_EQ(series->m_pMaster->m_strFileName, "exp_2.jpg");
    // The 500-pixel minimum applies to the first picture only. Once the series holds one, the size
    // just has to match.
    EXPECT_FALSE(series->Add(record(loadBitmap("brackets/venice-aligned/exp_0.jpg"))))
        << "same full size as the series";
    EXPECT_EQ(series->m_vecExposures.size(), 6u);
}

TEST_F(SeriesTest, HoldsAtMostThirtyExposures)
{
    // Add returns false 29 times because there is still room after each picture.
    for (int i = 0; i < 29; ++i)
        ASSERT_FALSE(series->Add(record(makeBitmap(500, 500)))) << i;
    // True although the picture was accepted: a loop over many files can stop here without trying
    // a 31st.
    EXPECT_TRUE(series->Add(record(makeBitmap(500, 500)))) << "the 30th fills the series";
    EXPECT_EQ(series->m_vecExposures.size(), 30u);
    FIBITMAP* extra = makeBitmap(500, 500);
    MessageRecorder messages;
    // The same true answer as for the 30th picture, but now the bitmap is refused and a message is
    // given, so ownership cannot be told from the return value.
    EXPECT_TRUE(series->Add(record(extra)));
    EXPECT_EQ(messages.Lines(),
              (std::vector<MessageRecorder::SLine>{{0, "Die maximale Anzahl ladbarer Bilddateien ist erreicht.", 1}}));
    EXPECT_EQ(series->m_vecExposures.size(), 30u);
    FreeImage_Unload(extra); // not taken over by a full series

    CExposure* built = makeExposure(500, 500, 500, 500);
    series->AddExposure(built);
    EXPECT_EQ(series->m_vecExposures.size(), 30u);
    delete built; // the caller keeps what a full series refuses
    // AddSynthetic also adds nothing when there is no master. Picking one first makes the limit
    // the only reason left for the refusal.
    series->UpdateMaster();
    EXPECT_TRUE(series->AddSynthetic(nullptr, 0.7f, true, false));
    EXPECT_EQ(series->m_vecExposures.size(), 30u);
}

// ---------------------------------------------------------------- master

TEST_F(SeriesTest, MasterIsTheMiddleRealExposure)
{
    // The pick is count / 2 in whole numbers: 5 / 2 = 2, 4 / 2 = 2, 1 / 2 = 0. With an even count
    // the later of the two middle exposures wins.
    struct Case {
        int count;
        int picked;
    } cases[] = {{1, 0}, {2, 1}, {3, 1}, {4, 2}, {5, 2}};
    for (const Case& c : cases) {
        series = std::make_unique<CExposureSeries>();
        // The old exposures went away with the old series, so their pointers must go before fill
        // appends new ones.
        e.clear();
        fill(c.count);
        series->UpdateMaster();
        EXPECT_EQ(series->m_pMaster, e[size_t(c.picked)]) << c.count << " exposures";
        EXPECT_EQ(masters(), 1);
    }
}

TEST_F(SeriesTest, SyntheticExposuresAreNoMasterCandidates)
{
    KernelRecorder recorder;
    fill(2); // [a, b]
    series->UpdateMaster();
    ASSERT_EQ(series->m_pMaster, e[1]);
    ASSERT_FALSE(series->AddSynthetic(nullptr, 0.7f, false, false)); // [s, a, b]
    ASSERT_EQ(series->m_vecExposures.size(), 3u);
    CExposure* s = series->m_vecExposures[0];
    EXPECT_TRUE(s->m_bSynthetic);
    // Counting all three entries would give index 3 / 2 = 1, which is a. Counting only the real
    // ones gives 2 / 2 = 1 among [a, b], which is b, so the result shows that s is skipped.
    series->UpdateMaster();
    EXPECT_EQ(series->m_pMaster, e[1]);
    EXPECT_FALSE(s->m_bMaster);
}

TEST_F(SeriesTest, SettingTheSameMasterRecomputesNothing)
{
    KernelRecorder recorder;
    fill(3);
    series->UpdateMaster();
    series->AddSynthetic(nullptr, 0.3f, true, false);
    // Adding the synthetic exposure already ran the kernel once; that run must not be counted
    // against SetMaster.
    recorder.Clear();
    series->SetMaster(series->m_pMaster);
    EXPECT_TRUE(KernelRecorder::Runs().empty());
    series->SetMaster(e[0]);
    // One run for the one synthetic exposure in the series, and its source must be the new
    // master's picture rather than the old one's.
    EXPECT_EQ(recorder.Named("VX_calcPixelReExposePicture").size(), 1u) << "a new master refreshes the synthetics";
    EXPECT_EQ(recorder.Named("VX_calcPixelReExposePicture")[0].source, e[0]->m_pBufferPrev);
    EXPECT_EQ(masters(), 1);
    // A null master is ignored, so SetMaster cannot be used to clear it.
    series->SetMaster(nullptr);
    EXPECT_EQ(series->m_pMaster, e[0]);
}

// ---------------------------------------------------------------- removing

TEST_F(SeriesTest, RemovingTheMasterNeedsPermission)
{
    fill(3);
    series->UpdateMaster();
    CExposure* master = series->m_pMaster;
    series->RememberState();
    // The second argument asks for the exposure to be deleted, the third permits removing the
    // master. Without that permission the call leaves the list as it is and does not merge.
    series->Remove(master, true, false);
    EXPECT_EQ(series->m_vecExposures.size(), 3u);
    EXPECT_FALSE(series->HasStateChanged(false)) << "nothing merged, nothing changed";

    series->Remove(master, true, true); // deleted: a new master, then a merge
    ASSERT_EQ(series->m_vecExposures.size(), 2u);
    // The rest is [e0, e2], and 2 / 2 = 1 picks e2.
    EXPECT_EQ(series->m_pMaster, e[2]);
    EXPECT_EQ(masters(), 1);
    // The merge just done cleared the snapshot. Without taking a new one, the check after the next
    // Remove would pass even if no merge ran.
    series->RememberState();
    series->Remove(e[0], true, false);
    EXPECT_TRUE(series->HasStateChanged(false)) << "the merge asked for changes and cleared the snapshot";
}

TEST_F(SeriesTest, RemoveWithoutMergeKeepsOrMovesTheMaster)
{
    fill(4); // master c
    series->UpdateMaster();
    ASSERT_EQ(series->m_pMaster, e[2]);
    // Picking again among [a, b, c] would give 3 / 2 = 1, which is b. That c stays shows that no
    // new pick took place.
    series->RemoveNoCalcHDR(e[3], true, false);
    EXPECT_EQ(series->m_pMaster, e[2]) << "without permission the master stays";
    // With false as second argument the exposure leaves the series but is not deleted, so the test
    // may still read its flag and has to delete it itself.
    series->RemoveNoCalcHDR(e[0], false, true); // [b, c]: picked again, now c
    EXPECT_EQ(series->m_pMaster, e[2]);
    EXPECT_FALSE(e[0]->m_bMaster);
    delete e[0];
    series->RemoveNoCalcHDR(e[2], true, true); // [b]
    EXPECT_EQ(series->m_pMaster, e[1]);
    EXPECT_TRUE(e[1]->m_bMaster);
    CExposure stranger;
    // An exposure that is not in the series is ignored. The second argument has to be false here,
    // since this one lives on the stack.
    series->RemoveNoCalcHDR(&stranger, false, true);
    EXPECT_EQ(series->m_vecExposures.size(), 1u);
}

TEST_F(SeriesTest, LastRealExposureGoneLeavesNoMaster)
{
    KernelRecorder recorder;
    fill(1);
    series->UpdateMaster();
    series->AddSynthetic(nullptr, 0.8f, true, false); // [a, s]
    CExposure* synthetic = series->m_vecExposures[1];
    // Only a synthetic exposure is left, and it cannot become master, so the pointer is reset
    // instead of being left on the deleted exposure.
    series->Remove(e[0], true, true);
    ASSERT_EQ(series->m_vecExposures.size(), 1u);
    EXPECT_EQ(series->m_pMaster, nullptr);
    recorder.Clear();
    series->UpdateMaster();
    series->UpdateSynthetics();
    EXPECT_TRUE(synthetic->m_bSynthetic) << "a synthetic exposure keeps its picture without a master";
    EXPECT_TRUE(KernelRecorder::Runs().empty());
    // With no master there is no source picture; the call adds nothing and returns false, as the
    // series is not full.
    EXPECT_FALSE(series->AddSynthetic(nullptr, 0.2f, true, false));
    EXPECT_EQ(series->m_vecExposures.size(), 1u);
    series->Remove(synthetic, true, true);
    EXPECT_TRUE(series->m_vecExposures.empty());
    EXPECT_EQ(series->m_iWidth, 40) << "an emptied series keeps its sizes";
}

TEST_F(SeriesTest, EmptySeriesAnswersSafely)
{
    // Indexes are normally clamped to the ends of the list, but an empty list has no end to clamp
    // to, so null comes back and callers have to check for it.
    EXPECT_EQ(series->GetExposureBuffer(0), nullptr);
    EXPECT_EQ(series->GetAWeightBuffer(3), nullptr);
    EXPECT_EQ(series->GetMWeightBuffer(-1), nullptr);
    EXPECT_EQ(series->GetNumActive(), 0);
    series->UpdateMaster();
    series->UpdateSynthetics();
    series->ClearManualWeightmaps();
    series->ExchangeExposures(0, 1);
    series->RotateLeft();
    series->Flip();
    EXPECT_FALSE(series->Resize(0, 0, 10, 10, true));
    EXPECT_EQ(series->m_pMaster, nullptr);
    series->RememberState();
    // An empty snapshot equals an empty series, so nothing counts as changed here.
    EXPECT_FALSE(series->HasStateChanged(true));
    EXPECT_FALSE(series->AddSynthetic(nullptr, 0.5f, false, true));
    EXPECT_TRUE(series->m_vecExposures.empty());
}

// ---------------------------------------------------------------- synthetic exposures

TEST_F(SeriesTest, NewSyntheticExposureGoesFrontOrBack)
{
    KernelRecorder recorder;
    // The mode decides which buffers the kernel works on: in preview mode the source is the
    // master's preview, 20 pixels wide instead of 40.
    PreviewModeScope mode(true);
    fill(3);
    series->UpdateMaster();
    EXPECT_FALSE(series->AddSynthetic(nullptr, 0.7f, false, false));
    ASSERT_EQ(series->m_vecExposures.size(), 4u);
    CExposure* front = series->m_vecExposures[0];
    EXPECT_TRUE(front->m_bSynthetic);
    EXPECT_FLOAT_EQ(front->m_fExposureValue, 0.7f);
    EXPECT_FALSE(series->AddSynthetic(nullptr, 0.2f, true, false));
    CExposure* back = series->m_vecExposures[4];
    EXPECT_TRUE(back->m_bSynthetic);

    const auto runs = recorder.Named("VX_calcPixelReExposePicture");
    // Two additions, two runs: adding the second synthetic exposure does not compute the first one
    // again.
    ASSERT_EQ(runs.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(runs[i].source, series->m_pMaster->m_pBufferPrev);
        EXPECT_EQ(runs[i].width, 20u);
        EXPECT_FLOAT_EQ(runs[i].params.p[0][0], 0.5f);
    }
    // Runs come in the order of the calls, not of the list, so run 0 belongs to the front exposure
    // and run 1 to the back one.
    EXPECT_FLOAT_EQ(runs[0].params.p[1][0], 0.7f);
    EXPECT_FLOAT_EQ(runs[1].params.p[1][0], 0.2f);
    EXPECT_EQ(runs[0].destination, front->m_pBufferPrev);
    EXPECT_EQ(series->m_pDummyBuffer, nullptr) << "the reserve is released";
    // Each reservation made while computing has to be matched by a release, also on the way out; a
    // count above 0 would keep the memory block allocated.
    EXPECT_EQ(series->m_iDummyBufferCount, 0);
}

TEST_F(SeriesTest, MasterCannotTurnSynthetic)
{
    KernelRecorder recorder;
    fill(3);
    series->UpdateMaster();
    series->RememberState();
    // The other synthetic exposures are computed from the master, so the request is dropped: no
    // kernel run, no flag change, and no merge although the last argument asks for one.
    EXPECT_FALSE(series->AddSynthetic(series->m_pMaster, 0.9f, true, true));
    EXPECT_FALSE(series->m_pMaster->m_bSynthetic);
    EXPECT_TRUE(KernelRecorder::Runs().empty());
    EXPECT_FALSE(series->HasStateChanged(false)) << "no merge";
}

TEST_F(SeriesTest, ExposureSwitchesToSyntheticAndBackToItsFile)
{
    KernelRecorder recorder;
    PreviewModeScope mode(false);
    for (int i = 0; i < 3; ++i) {
        const std::string rel = "brackets/venice-aligned/exp_" + std::to_string(i) + ".jpg";
        FIBITMAP* bitmap = loadBitmap(rel);
        auto* x = new CExposure;
        ASSERT_TRUE(x->Load(QString::fromStdString(testDataPath(rel)), bitmap));
        ASSERT_TRUE(x->Prepare(bitmap, -1.0f));
        series->AddExposure(x);
    }
    series->UpdateMaster();
    CExposure* dark = series->m_vecExposures[0];
    // A copy of the samples as read from the file, three per pixel, since the switch overwrites
    // the exposure's buffer in place.
    const std::vector<uint16_t> file(dark->m_pBuffer, dark->m_pBuffer + 512 * 256 * 3);
    const float fileLuminance = dark->m_fAvgLuminance;

    series->RememberState();
    // Passing an existing exposure switches it between file and synthetic instead of adding a new
    // one; position and value arguments then play no part.
    EXPECT_FALSE(series->AddSynthetic(dark, 0.1f, true, true));
    EXPECT_TRUE(dark->m_bSynthetic);
    EXPECT_FLOAT_EQ(dark->m_fExposureValue, 0.5f) << "the default value, not the one passed";
    // At 0.5 the synthetic picture equals the master's byte for byte: 512 x 256 pixels with three
    // samples of two bytes each.
    EXPECT_EQ(0, std::memcmp(dark->m_pBuffer, series->m_pMaster->m_pBuffer, 512 * 256 * 6));
    EXPECT_TRUE(series->HasStateChanged(false)) << "real-time mode merged";

    // The same call again switches back by reading the file anew through the stored path; the
    // file's pixels are not kept in memory meanwhile.
    EXPECT_FALSE(series->AddSynthetic(dark, 0.1f, true, false));
    EXPECT_FALSE(dark->m_bSynthetic);
    EXPECT_EQ(std::vector<uint16_t>(dark->m_pBuffer, dark->m_pBuffer + 512 * 256 * 3), file) << "read again";
    EXPECT_FLOAT_EQ(dark->m_fAvgLuminance, fileLuminance);
    EXPECT_EQ(series->m_pMaster, series->m_vecExposures[1]);
}

TEST_F(SeriesTest, FailedSwitchBackRemovesTheExposure)
{
    KernelRecorder recorder;
    fill(3);
    series->UpdateMaster();
    // Switching to synthetic does not need the file, so the bad path has no effect until the
    // switch back.
    e[0]->m_strFilePath = "/nowhere/gone.jpg";
    e[0]->m_strFileName = "gone.jpg";
    ASSERT_FALSE(series->AddSynthetic(e[0], -1.0f, true, false));
    ASSERT_TRUE(e[0]->m_bSynthetic);
    MessageRecorder messages;
    // False again, as the series is not full; the failure shows only in the message and in the
    // shorter list.
    EXPECT_FALSE(series->AddSynthetic(e[0], -1.0f, true, false));
    // Leaving the series merges the rest, which reports its progress in category 3.
    std::vector<MessageRecorder::SLine> lines = messages.Lines();
    std::erase_if(lines, [](const MessageRecorder::SLine& l) { return l.category == 3; });
    EXPECT_EQ(lines,
              (std::vector<MessageRecorder::SLine>{{1, "gone.jpg: Die Bilddatei konnte nicht neu geladen werden", 2}}));
    EXPECT_EQ(series->m_vecExposures.size(), 2u) << "its file is gone: the exposure leaves the series";
}

// ---------------------------------------------------------------- accessors

TEST_F(SeriesTest, BufferAccessorsClampAndFollowThePreviewMode)
{
    fill(3);
    {
        PreviewModeScope mode(true);
        // Indexes outside the list are clamped, not refused: -5 gives the first of the three
        // exposures and 99 the last.
        EXPECT_EQ(series->GetExposureBuffer(-5), e[0]->m_pBufferPrev);
        EXPECT_EQ(series->GetExposureBuffer(99), e[2]->m_pBufferPrev);
        EXPECT_EQ(series->GetAWeightBuffer(1), e[1]->m_pWeightmapPrev);
        EXPECT_EQ(series->GetMWeightBuffer(1), e[1]->m_pManualWeightmapPrev);
    }
    PreviewModeScope mode(false);
    EXPECT_EQ(series->GetExposureBuffer(-5), e[0]->m_pBuffer);
    EXPECT_EQ(series->GetAWeightBuffer(99), e[2]->m_pWeightmap);
    EXPECT_EQ(series->GetMWeightBuffer(0), e[0]->m_pManualWeightmap);
}

TEST_F(SeriesTest, ExchangeCountAndClearWeights)
{
    fill(3);
    // An inactive exposure stays in the list and keeps its position; it is only left out of the
    // count.
    e[1]->m_bActive = false;
    EXPECT_EQ(series->GetNumActive(), 2);
    series->ExchangeExposures(0, 2);
    EXPECT_EQ(order(), (std::vector<CExposure*>{e[2], e[1], e[0]}));
    series->ClearManualWeightmaps();
    for (CExposure* x : e) {
        EXPECT_TRUE(
            std::all_of(x->m_pManualWeightmap, x->m_pManualWeightmap + 40 * 30, [](short v) { return v == 0; }));
        EXPECT_TRUE(std::all_of(x->m_pManualWeightmapPrev, x->m_pManualWeightmapPrev + 20 * 15,
                                [](short v) { return v == 0; }));
        EXPECT_EQ(x->m_pWeightmap[5], 7) << "automatic maps untouched";
    }
}

TEST_F(SeriesTest, FullSizeResultGoesOnlyInPreviewMode)
{
    fill(1);
    ASSERT_TRUE(series->CreateBuffer());
    {
        PreviewModeScope mode(false);
        // Outside preview mode the call does nothing, so the full-size result survives.
        series->RemoveFullSizeBuffer();
        EXPECT_NE(series->m_pBuffer, nullptr);
    }
    PreviewModeScope mode(true);
    series->RemoveFullSizeBuffer();
    EXPECT_EQ(series->m_pBuffer, nullptr);
    EXPECT_NE(series->m_pBufferPrev, nullptr);
}

TEST_F(SeriesTest, RecalcPreviewFollowsTheBudget)
{
    // 800 x 500 is 400,000 pixels, well over the 100,000 that the size 0.1 allows below, so the
    // previews really have to shrink.
    fill(2, 800, 500, 800, 500);
    ASSERT_TRUE(series->CreateBuffer());
    VX_UI_SetPreviewSize(0.1f);
    series->RecalcPreview();
    VX_UI_SetPreviewSize(1.0f);
    EXPECT_LE(series->m_iWidthPrev * series->m_iHeightPrev, 100000);
    // At a ratio of 8 to 5, 100,000 pixels make 400 x 250. A width over 300 rules out a preview
    // that shrank much further than needed.
    EXPECT_GT(series->m_iWidthPrev, 300);
    for (CExposure* x : e) {
        EXPECT_EQ(x->m_iWidthPrev, series->m_iWidthPrev);
        EXPECT_EQ(x->m_iHeightPrev, series->m_iHeightPrev);
        // Reads the last entry at the new size, so the manual preview map must have been rebuilt
        // along with the picture.
        EXPECT_EQ(x->m_pManualWeightmapPrev[series->m_iWidthPrev * series->m_iHeightPrev - 1], 0);
    }
    EXPECT_NE(series->m_pBufferPrev, nullptr);
}

// ---------------------------------------------------------------- snapshot

TEST_F(SeriesTest, SnapshotNoticesEveryMergeInput)
{
    struct Case {
        const char* what;
        void (*change)(CExposureSeries&);
        // Whether HasStateChanged has to report the change. The inputs are compared exactly,
        // without a tolerance: even 1e-7 in a single parameter cell counts. NaN is tried as well
        // because it compares unequal to every number, itself included.
        bool changed;
    } cases[] = {
        {"nothing", [](CExposureSeries&) {}, false},
        {"one parameter", [](CExposureSeries& s) { s.m_fParameters[10][255] = 1e-7f; }, true},
        {"kernel name", [](CExposureSeries& s) { s.m_strKernelName = "VX_calcPixelHDRlinear"; }, true},
        {"global weight", [](CExposureSeries& s) { s.m_vecExposures[1]->m_fGlobalWeight += 1e-6f; }, true},
        {"luminance", [](CExposureSeries& s) { s.m_vecExposures[2]->m_fAvgLuminance = 0.9f; }, true},
        {"active", [](CExposureSeries& s) { s.m_vecExposures[0]->m_bActive = false; }, true},
        {"synthetic", [](CExposureSeries& s) { s.m_vecExposures[0]->m_bSynthetic = true; }, true},
        {"exposure value", [](CExposureSeries& s) { s.m_vecExposures[0]->m_fExposureValue = 0.6f; }, true},
        {"master", [](CExposureSeries& s) { s.SetMaster(s.m_vecExposures[0]); }, true},
        {"order", [](CExposureSeries& s) { s.ExchangeExposures(0, 1); }, true},
        {"NaN", [](CExposureSeries& s) { s.m_vecExposures[0]->m_fGlobalWeight = std::nanf(""); }, true},
    };
    for (const Case& c : cases) {
        // A fresh series for each case, so that one change cannot hide behind the one before it.
        series = std::make_unique<CExposureSeries>();
        e.clear();
        fill(3);
        series->UpdateMaster();
        series->RememberState();
        c.change(*series);
        EXPECT_EQ(series->HasStateChanged(false), c.changed) << c.what;
    }
}

TEST_F(SeriesTest, AnsweringWithClearForgetsTheSnapshot)
{
    fill(3);
    series->RememberState();
    // The comparison comes first and the clearing second, so this call still answers from the old
    // snapshot.
    EXPECT_FALSE(series->HasStateChanged(true));
    EXPECT_TRUE(series->HasStateChanged(true)) << "a cleared snapshot differs from a filled series";
    series->RememberState();
    EXPECT_FALSE(series->HDR(false, true)) << "unchanged: no merge";
    // HDR clears the snapshot while checking it, even when it then skips the merge. Two such calls
    // in a row without RememberState between them would not both be skipped.
    EXPECT_TRUE(series->HasStateChanged(false));
}

TEST_F(SeriesTest, SnapshotOfALongerSeriesMatchesItsStart)
{
    fill(3);
    series->RememberState();
    // Removes the last entry on purpose: Compare walks the exposures now in the series, and slots
    // 0 and 1 are still the same. Removing e[0] would move e[1] into slot 0 and count as a change.
    series->RemoveNoCalcHDR(e[2], true, false);
    EXPECT_FALSE(series->HasStateChanged(false)) << "the count alone is not compared";
    CExposureSeries::SState cleared;
    // Index 29 is the slot of the thirtieth exposure, the most a series can hold.
    EXPECT_EQ(cleared.m_apExposure[29], nullptr);
    EXPECT_TRUE(cleared.m_strKernelName.isEmpty());
    EXPECT_FALSE(cleared.Compare(series.get()));
}

// ---------------------------------------------------------------- whole-series geometry

TEST_F(SeriesTest, TurnsEveryExposure)
{
    fill(3, 60, 40, 30, 20);
    std::vector<std::vector<uint16_t>> expected;
    for (int i = 0; i < 3; ++i) {
        // Rebuilt from the same seed and turned alone, so the expected pixels come from the
        // exposure's own RotateLeft and the series has to give the same result.
        std::unique_ptr<CExposure> copy(makeExposure(60, 40, 30, 20, uint32_t(100 + i)));
        copy->RotateLeft();
        // A turn swaps the sides but keeps the number of pixels, so the length 60 * 40 * 3 fits
        // before and after.
        expected.emplace_back(copy->m_pBuffer, copy->m_pBuffer + 60 * 40 * 3);
    }
    series->RotateLeft();
    EXPECT_EQ(series->m_iWidth, 40);
    EXPECT_EQ(series->m_iHeight, 60);
    EXPECT_EQ(series->m_iWidthPrev, 20);
    EXPECT_EQ(series->m_iHeightPrev, 30);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(e[size_t(i)]->m_iWidth, 40);
        EXPECT_EQ(std::vector<uint16_t>(e[size_t(i)]->m_pBuffer, e[size_t(i)]->m_pBuffer + 60 * 40 * 3),
                  expected[size_t(i)]);
    }
    // Undoes the left turn, so the sizes are 60 x 40 again. Flip and Mirror together amount to a
    // half turn and leave the sizes alone.
    series->RotateRight();
    series->Flip();
    series->Mirror();
    EXPECT_EQ(series->m_iWidth, 60);
    EXPECT_EQ(series->m_iHeightPrev, 20);
    series->RotateRight();
    series->RotateRight(); // flip + mirror + two right turns: back home
    for (int i = 0; i < 3; ++i) {
        std::unique_ptr<CExposure> copy(makeExposure(60, 40, 30, 20, uint32_t(100 + i)));
        EXPECT_EQ(0, std::memcmp(e[size_t(i)]->m_pBuffer, copy->m_pBuffer, 60 * 40 * 6)) << i;
        EXPECT_EQ(0, std::memcmp(e[size_t(i)]->m_pBufferPrev, copy->m_pBufferPrev, 30 * 20 * 6)) << i;
    }
}

TEST_F(SeriesTest, CropsEveryExposureAndTheDisplayBuffer)
{
    fill(2, 1200, 900, 1152, 864);
    ASSERT_TRUE(series->CreateBuffer());
    // Seed 101 is the one fill gave to e[1], so this is that exposure as it was before the crop.
    std::unique_ptr<CExposure> reference(makeExposure(1200, 900, 1152, 864, 101));
    // The arguments are left, top, right and bottom, with right and bottom not included: 1010 - 10
    // = 1000 columns and 820 - 20 = 800 rows.
    series->Resize(10, 20, 1010, 820, true);
    EXPECT_EQ(series->m_iWidth, 1000);
    EXPECT_EQ(series->m_iHeight, 800);
    // This static size has to follow the crop too: 1000 x 800 pixels of four bytes, or 3,200,000.
    EXPECT_EQ(IExposure::sm_uiRGBABytes, size_t(1000) * 800 * 4);
    EXPECT_LE(series->m_iWidthPrev * series->m_iHeightPrev, 1000000);
    for (CExposure* x : e) {
        EXPECT_EQ(x->m_iWidth, 1000);
        EXPECT_EQ(x->m_iHeight, 800);
        EXPECT_EQ(x->m_iWidthPrev, series->m_iWidthPrev);
        EXPECT_EQ(x->m_iHeightPrev, series->m_iHeightPrev);
    }
    // Second exposure's pixel (0, 0) is the reference's (10, 20).
    EXPECT_EQ(0, std::memcmp(e[1]->m_pBuffer, reference->m_pBuffer + (20 * 1200 + 10) * 3, 6));
    // The last pixel (999, 799) comes from (1009, 819). Checking two opposite corners catches a
    // wrong row stride as well as a wrong offset.
    EXPECT_EQ(0,
              std::memcmp(e[1]->m_pBuffer + (799 * 1000 + 999) * 3, reference->m_pBuffer + (819 * 1200 + 1009) * 3, 6));
}

// The series sets the preview factor of its new size itself, once its
// crop jobs are done; a batch picture placed meanwhile on another thread
// writes nothing they share (a data race before, seen by ThreadSanitizer).
TEST_F(SeriesTest, CropSetsThePreviewFactorOnItsOwnThread)
{
    // The factor is global, so it is saved here and put back at the end for later tests.
    const float saved = VX_UI_GetPreviewScalingFactor();
    fill(4, 1200, 900, 1152, 864);
    float pw = 0.0f, ph = 0.0f, expected = 0.0f;
    // Works out the expected preview size and factor for the cropped 1000 x 800 before the second
    // thread starts.
    VX_UI_calcPreviewResolution(&pw, &ph, &expected, 1000.0f, 800.0f, VX_UI_GetPreviewSize());
    // A marker value: if the crop did not set the factor, 0.375 would still be there at the check.
    VX_UI_SetPreviewScalingFactor(0.375f);
    std::atomic<bool> done{false};
    std::thread placing([&done] {
        FIBITMAP* bitmap = makeBitmap(800, 600);
        // Keeps placing a picture for as long as the crop runs, so that the two overlap. Each
        // batch ends within its round and the bitmap is used again in the next one, so it is
        // unloaded only after the loop.
        while (!done.load()) {
            CExposureBatch batch;
            batch.Load("/pictures/b.jpg", bitmap);
        }
        FreeImage_Unload(bitmap);
    });
    series->Resize(10, 20, 1010, 820, true);
    done = true;
    // Join before reading the factor, so that nothing else is running. Avoid an ASSERT between
    // starting the thread and this line: it would return early and destroy a thread that can still
    // be joined, which ends the program.
    placing.join();
    EXPECT_EQ(series->m_iWidthPrev, int(pw));
    EXPECT_FLOAT_EQ(VX_UI_GetPreviewScalingFactor(), expected);
    VX_UI_SetPreviewScalingFactor(saved);
}

TEST_F(SeriesTest, CropOutsideTheSeriesIsClipped)
{
    fill(2, 100, 80, 100, 80);
    // Each edge is clipped on its own: left -5 becomes 0 and right 300 becomes 100, while rows 10
    // to 70 lie inside and give a height of 60.
    series->Resize(-5, 10, 300, 70, false);
    EXPECT_EQ(series->m_iWidth, 100);
    EXPECT_EQ(series->m_iHeight, 60);
    for (CExposure* x : e) {
        EXPECT_EQ(x->m_iWidth, 100);
        EXPECT_EQ(x->m_iHeight, 60);
    }
    // Left equals right, so nothing would remain; the call returns false and the sizes stay as
    // they were.
    EXPECT_FALSE(series->Resize(50, 50, 50, 60, false));
    EXPECT_EQ(series->m_iWidth, 100);
}

// ---------------------------------------------------------------- file-name orders

TEST(SeriesNames, CaseInsensitiveOrders)
{
    // Both directions are listed because names that differ only in case are neither less nor
    // greater; testing one direction alone could not tell them from ordered names.
    struct Case {
        const char* a;
        const char* b;
        bool less, greater;
    } cases[] = {
        {"IMG_2.jpg", "img_10.jpg", false, true}, // digit by digit
        {"a", "B", true, false},
        {"Photo.JPG", "photo.jpg", false, false}, // differ in case only
        {"img", "img_1", true, false},            // a proper prefix first
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CExposureSeries::caseInsensitiveLessThan(c.a, c.b), c.less) << c.a << " " << c.b;
        EXPECT_EQ(CExposureSeries::caseInsensitiveGreaterThan(c.a, c.b), c.greater) << c.a << " " << c.b;
    }
    QStringList names{"c.jpg", "B.jpg", "a.jpg"};
    // std::sort needs a strict order, so the comparison must answer false for equal names. A
    // case-sensitive one would put B.jpg first, since capitals come before small letters.
    std::sort(names.begin(), names.end(), CExposureSeries::caseInsensitiveLessThan);
    EXPECT_EQ(names, (QStringList{"a.jpg", "B.jpg", "c.jpg"}));
}
