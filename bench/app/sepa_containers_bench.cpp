// The selective painting editor at 24 megapixels: turning its 13 masks and 4
// composite pictures with the picture, a brush dab per mouse move, and the
// recompute at the end of a stroke.
#include "SePa_BufferContainer.h"
#include "SePa_ImageContainer.h"
#include "SePa_MaskContainer.h"
#include "SePa_Painter.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{
// Times two parts of the painting editor on buffers of 6000 x 4000. For the geometry,
// CBenchContainer owns filled mask or image buffers, and its hooks send them one by one through
// the base class's tPerformTask. For the strokes, SPaintScene wires source pixels, masks, images
// and a paint parameter into a CSePa_Painter, which the benchmarks drive in the order
// BeginDrawBlock, GenerateBrush, CommitBrush, EndDrawBlock. Where that block opens and closes
// relative to the timed loop decides what is measured.
constexpr int kW = 6000;
constexpr int kH = 4000;

// All buffers occupied and filled, every one turned by each operation.
template <typename T_BUFFER> class CBenchContainer : public CSePa_BufferContainer<T_BUFFER>
{
public:
    using Base = CSePa_BufferContainer<T_BUFFER>;
    using Desc = typename Base::SSePa_BufferDesc;

    CBenchContainer(int count, SSePa_ParamBase::EType type) : Base(nullptr)
    {
        for (int i = 0; i < count; ++i) {
            m_Buffers.push_back(std::make_unique<T_BUFFER>(type, unsigned(i)));
            T_BUFFER& b = *m_Buffers.back();
            b.tCreate(Helper::CSize(kW, kH));
            b.m_pParam->bOccupied = true;
            const std::size_t n = std::size_t(kW) * kH * T_BUFFER::kChannels;
            // The cast keeps bits 16 to 31 of the product, which scatters the values: k = 1 gives
            // 40503 and k = 2 gives 15470. Writing every sample here also means the loop does not
            // pay for the first touch of the memory.
            for (std::size_t k = 0; k < n; ++k)
                b.GetData()[k] = static_cast<unsigned short>(k * 2654435761u >> 16);
        }
        // The this-> is needed because the base class depends on T_BUFFER, so a plain call would
        // not be looked up there.
        this->SetCreated(Helper::CSize(kW, kH));
    }

private:
    // Runs one task over the buffers in turn; they share the one temp buffer, so they cannot be
    // handled in parallel here. The rectangle is empty when corners are inclusive, as in QRect:
    // its width is -1 - 0 + 1 = 0.
    void Each(typename Base::ETask task, T_BUFFER& temp)
    {
        for (auto& b : m_Buffers)
            this->tPerformTask(task, Helper::CRect(QPoint(0, 0), QPoint(-1, -1)), temp, *b);
    }
    // Cropping leaves the buffers as they are, so this container cannot be used to time a crop.
    void tPerformCrop(Desc const&, Helper::CRect const&, T_BUFFER&) override {}
    void tPerformMirror(Desc const&, T_BUFFER& t) override { Each(Base::eTASK_MIRROR, t); }
    void tPerformFlip(Desc const&, T_BUFFER& t) override { Each(Base::eTASK_FLIP, t); }
    void tPerformRotateLeft(Desc const&, T_BUFFER& t) override { Each(Base::eTASK_ROTATE_LEFT, t); }
    void tPerformRotateRight(Desc const&, T_BUFFER& t) override { Each(Base::eTASK_ROTATE_RIGHT, t); }

    std::vector<std::unique_ptr<T_BUFFER>> m_Buffers;
};

void BM_SePaRotate13MasksAnd4Pictures24MP(benchmark::State& state)
{
    CBenchContainer<CSePa_MaskBuffer> masks(13, SSePa_ParamBase::eMASK_STANDARD);
    CBenchContainer<CSePa_ImageBuffer> pictures(4, SSePa_ParamBase::eIMAGE_COMPOSITE);
    for (auto _ : state) {
        // Nothing is restored between iterations: each pass turns the result of the one before.
        masks.tRotateRight(-1);
        pictures.tRotateRight(-1);
    }
    // A mask has 2 bytes per pixel and a picture 6, so an iteration counts 13 * 2 + 4 * 6 = 50
    // bytes per pixel, or 1.2 GB. Two iterations would already overflow an int, hence the 64-bit
    // factors in front.
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kW) * kH * (13 * 2 + 4 * 6));
}

void BM_SePaMirror13MasksAnd4Pictures24MP(benchmark::State& state)
{
    CBenchContainer<CSePa_MaskBuffer> masks(13, SSePa_ParamBase::eMASK_STANDARD);
    CBenchContainer<CSePa_ImageBuffer> pictures(4, SSePa_ParamBase::eIMAGE_COMPOSITE);
    for (auto _ : state) {
        masks.tMirror(-1);
        pictures.tMirror(-1);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(kW) * kH * (13 * 2 + 4 * 6));
}

BENCHMARK(BM_SePaRotate13MasksAnd4Pictures24MP)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SePaMirror13MasksAnd4Pictures24MP)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace

// ---------------------------------------------------------------- painting at 24 megapixels

namespace
{
// The painter holds pointers to masks and images and callbacks that capture this, so a scene must
// stay where it was built. The painter is declared after them and is therefore destroyed first.
struct SPaintScene {
    std::vector<unsigned short> source = std::vector<unsigned short>(std::size_t(kW) * kH * 3);
    CSePa_MaskContainer masks{nullptr};
    CSePa_ImageContainer images{nullptr};
    CSePa_PaintParam param{SSePa_ParamBase::ePAINTPARAM_STANDARD, 2,
                           CSePa_PaintParam::sDefaults(SSePa_ParamBase::ePAINTPARAM_STANDARD, 2)};
    CSePa_Painter painter{nullptr};
    const CSePa_MaskDescription mask{CSePa_MaskDescription::eTYPE_STANDARD,
                                     CSePa_MaskDescription::eSTANDARD_EXPOSE_NEG};

    SPaintScene()
    {
        for (std::size_t k = 0; k < source.size(); ++k)
            source[k] = static_cast<unsigned short>(20000 + (k * 2654435761u >> 20));
        masks.tCreateMasks(Helper::CSize(kW, kH));
        masks.tInit();
        images.tCreateImages(Helper::CSize(kW, kH));
        param.Init(1.0f);
        CSePa_Painter::SSources s;
        s.pMasks = &masks;
        s.pImages = &images;
        s.fnPaintParam = [this](CSePa_MaskDescription const&) -> CSePa_PaintParam const& { return param; };
        s.fnHDRImage = [this] { return Helper::SImageMetric(source.data(), Helper::CSize(kW, kH)); };
        s.fnSourceImage = s.fnHDRImage;
        painter.SetSources(s);
        painter.tInit();
        masks.OnSelectMask(mask);
        painter.SetActive(CSePa_Painter::ePAINT_ADD, 1);
    }
};

// One mouse move of a stroke: the brush at the cursor, its dab and the display update around it.
void BM_SePaBrushPerMouseMove24MP(benchmark::State& state)
{
    SPaintScene scene;
    // The block is opened and closed outside the loop, so all moves belong to one stroke and the
    // work of EndDrawBlock is not timed.
    scene.painter.BeginDrawBlock();
    int x = 100;
    for (auto _ : state) {
        // Steps 40 pixels along the middle row, from 100 up to 5860; the next step would reach
        // 5900, which fails the test, so x returns to 100.
        x = x + 40 < kW - 100 ? x + 40 : 100;
        scene.painter.GenerateBrush(Helper::CPoint(x, 2000), Helper::CPoint(x, 2000));
        scene.painter.CommitBrush();
    }
    scene.painter.EndDrawBlock();
}

// The end of a stroke of several dabs: the effects over the whole picture.
void BM_SePaStrokeEndRecompute24MP(benchmark::State& state)
{
    SPaintScene scene;
    for (auto _ : state) {
        // Here the whole block is inside the loop, so the three dabs at x = 1000, 1300 and 1600
        // are timed together with the end of the stroke.
        scene.painter.BeginDrawBlock();
        for (int i = 0; i < 3; ++i) {
            scene.painter.GenerateBrush(Helper::CPoint(1000 + 300 * i, 2000), Helper::CPoint(1000 + 300 * i, 2000));
            scene.painter.CommitBrush();
        }
        scene.painter.EndDrawBlock();
    }
}

BENCHMARK(BM_SePaBrushPerMouseMove24MP)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_SePaStrokeEndRecompute24MP)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(3);
} // namespace
