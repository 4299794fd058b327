// Turning the selective painting editor's buffers with the picture: 13 masks
// (16-bit grey) and 4 composite pictures (RGB48) at 24 megapixels, all
// painted, as the main window's rotate command turns them.
#include "SePa_BufferContainer.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace
{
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
            for (std::size_t k = 0; k < n; ++k)
                b.GetData()[k] = static_cast<unsigned short>(k * 2654435761u >> 16);
        }
        this->SetCreated(Helper::CSize(kW, kH));
    }

private:
    void Each(typename Base::ETask task, T_BUFFER& temp)
    {
        for (auto& b : m_Buffers)
            this->tPerformTask(task, Helper::CRect(QPoint(0, 0), QPoint(-1, -1)), temp, *b);
    }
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
        masks.tRotateRight(-1);
        pictures.tRotateRight(-1);
    }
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
