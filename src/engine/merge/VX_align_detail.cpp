// Detail and micro-detail alignment: local offsets found on a mesh, the
// exposure warped piecewise-affinely over the mesh triangles.
#include "VX_align.h"
#include "VX_align_pass.h"
#include "VX_interpol.h"
#include "VX_settings.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace
{

// Upper limit of nodes per mesh side. Each mesh holds two float tables of 101 x 101, about 80 KB,
// which is why meshes are allocated on the heap.
constexpr int kMaxNodes = 101;
// Side of the largest patch, 2 * 64 + 1. It belongs to the cap of 64 on the patch radius M, so
// raising one without the other would overrun the patch buffer.
constexpr int kMaxPatch = 129;

// Node positions in pixels, indexed [row][column]. Only the first n rows and columns are in use.
struct Mesh {
    int n = 2;
    // Picture size divided by n, whereas the nodes lie size / (n - 1) apart. It is therefore a
    // little below the true spacing and serves only to limit the search reach.
    float cellWidth = 0;
    float cellHeight = 0;
    float x[kMaxNodes][kMaxNodes];
    float y[kMaxNodes][kMaxNodes];
};

struct Point {
    float x, y;
};

// One triangle edge from P to Q, in target (regular) and source (displaced) positions.
struct Edge {
    // p and q lie on the regular mesh, ps and qs are the same two nodes on the displaced one. The
    // same t on both lines gives matching points, and this is what makes the mapping affine within
    // a triangle.
    Point p, q, ps, qs;
    Point target(float t) const { return {p.x + t * (q.x - p.x), p.y + t * (q.y - p.y)}; }
    Point source(float t) const { return {ps.x + t * (qs.x - ps.x), ps.y + t * (qs.y - ps.y)}; }
};

// Writes one target pixel from source position s. In the branch without interpolation, a position
// outside the picture leaves the pixel as it was, so the target must already hold valid data.
void samplePixel(int interpolation, int width, int height, const uint16_t* source, uint16_t* out, Point s)
{
    if (interpolation > 0) {
        VX_tex2D16intAlignToUShort(width, height, source, out, out + 1, out + 2, s.x, s.y);
        return;
    }
    // Fixed point with 14 fractional bits: 10.75 becomes 176128, and shifting by 14 gives pixel
    // 10. The product has to fit an int, so coordinates must stay below 131072.
    const int fx = int(s.x * 16384.0f), fy = int(s.y * 16384.0f);
    const int ix = fx >> 14, iy = fy >> 14;
    if (fx < 0 || fy < 0 || ix >= width || iy >= height)
        return;
    const uint16_t* p = source + (size_t(iy) * size_t(width) + size_t(ix)) * 3;
    out[0] = p[0];
    out[1] = p[1];
    out[2] = p[2];
}

// Fills the target rows of a triangle between a left and a right edge that
// both span rows y0..y1 of the regular mesh.
void fillTriangle(const Edge& left, const Edge& right, int interpolation, int width, int height, const uint16_t* source,
                  uint16_t* target)
{
    // The row range is read from the left edge alone, so a right edge spanning other rows would be
    // interpolated wrongly.
    const float top = left.p.y, bottom = left.q.y;
    const float span = bottom - top;
    // Both end rows are included. Neighbouring cells thus both draw their common row, which leaves
    // no gap between them.
    for (int yy = int(top); yy <= int(bottom); ++yy) {
        if (yy < 0 || yy >= height)
            continue;
        // The first row can lie above a fractional top: with top 33.3, row 33 would give a
        // negative t, which the clamp turns into 0. A triangle without height uses t = 0 instead
        // of dividing by zero.
        const float t = span > 0 ? std::clamp((float(yy) - top) / span, 0.0f, 1.0f) : 0.0f;
        const Point tl = left.target(t), tr = right.target(t);
        const Point sl = left.source(t), sr = right.source(t);
        const float dxT = tr.x - tl.x;
        // Source movement per target column. At the tip of the triangle both edges meet and dxT is
        // 0, so the step is set to zero there.
        const Point step = dxT != 0 ? Point{(sr.x - sl.x) / dxT, (sr.y - sl.y) / dxT} : Point{0, 0};
        // The loop starts at a whole column, so the source point is moved back by the fraction cut
        // off. With tl.x 10.25, sl.x 12.25 and a step of 1, column 10 starts at source 12.0.
        const float back = tl.x - std::floor(tl.x);
        Point s{sl.x - back * step.x, sl.y - back * step.y};
        if (s.y < 0 || s.y > float(height))
            continue;
        uint16_t* row = target + size_t(yy) * size_t(width) * 3;
        // The last mesh column lies at x = width, one past the last pixel, hence the limit on the
        // right.
        const int xs = int(tl.x), xe = std::min(int(tr.x), width - 1);
        for (int x = xs; x <= xe; ++x, s.x += step.x, s.y += step.y)
            if (x >= 0)
                samplePixel(interpolation, width, height, source, row + size_t(x) * 3, s);
    }
}

} // namespace

// Finds for each mesh node the offset at which the exposure's bitmap best matches a patch of the
// master's bitmap, optionally smooths these offsets, then warps the picture triangle by triangle
// into the work buffer. The result is copied back only if its congruence with the master is
// accepted.
int VX_UI_buildAlignmentDetail(int tidx, uint8_t* workbuffer, const uint16_t* master, uint16_t* pic, int width,
                               int height, float quality, float radiusfactor, float matchfraction, int interpolation,
                               int nodespacing, float* before, float* after, const uint8_t* mastermtb)
{
    // Search reach in pixels: for 4000 x 3100 and radiusfactor 1 this is 35 + 4 = 39. The 4
    // remains as a minimum when radiusfactor is 0.
    const int L = int(0.5f * float(width + height) * 0.01f * radiusfactor) + 4;
    // The upper limit must stay below 1. It keeps the starting score G0 under T; if they were
    // equal, the g < T loops would end before trying any offset.
    const float d = std::clamp(matchfraction, 0.8f, 0.99999988f);
    // Patch radius: quality 0 gives 10, and quality 1 reaches the cap of 64.
    const int M = std::min(64, int(quality * 54.0f) + 10);

    VX_AlignPass pass;
    float b0 = 0;
    int rc = pass.open(tidx, workbuffer, master, pic, width, height, mastermtb, before, b0, false);
    if (rc != VX_SUCCESS)
        return rc;

    // Picks about as many nodes as squares of the wanted spacing fit into the picture: 3000 x 2000
    // at spacing 100 gives the root of 601, so 24 per side. The lower limit of 2 keeps the
    // divisions by n - 1 valid.
    const int64_t f = std::max(1, nodespacing);
    int n = int(std::sqrt(double(int64_t(width) * int64_t(height) / (f * f) + 1)));
    n = std::clamp(n, 2, kMaxNodes);
    auto regular = std::make_unique<Mesh>();
    const float W = float(width), H = float(height);
    regular->n = n;
    regular->cellWidth = W / float(n);
    regular->cellHeight = H / float(n);
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j) {
            regular->x[i][j] = float(j) * (W / float(n - 1));
            regular->y[i][j] = std::min(float(i) * (H / float(n - 1)), H - 1);
        }
    // Starts as an exact copy, so a node without a match maps onto itself and the later float
    // comparisons can detect movement exactly.
    auto displaced = std::make_unique<Mesh>(*regular);

    // Diamond patch sampled every fourth row and column.
    int64_t T = 0;
    // Counts the samples that the candidate loop visits, and must follow its steps exactly. For M
    // = 10 the rows hold 1, 3, 5, 5, 3 and 1 samples, so T is 18.
    for (int o = -M; o <= M; o += 4) {
        const int s = M - std::abs(o);
        T += ((2 * s + 1) >> 2) + 1;
    }
    const int64_t G0 = int64_t(float(T) * d);
    // Number of misses at which a candidate can no longer exceed G0. With T = 18 and a fraction of
    // 0.9, G0 is 16 and A is 2: one miss is allowed, the second ends the comparison.
    const int64_t A = T - G0;
    // With a reach of at most a quarter cell, two neighbouring nodes cannot pass each other, so
    // the triangles do not fold over.
    const int hxMax = std::min(int(regular->cellWidth * 0.25f), L);
    const int hyMax = std::min(int(regular->cellHeight * 0.25f), L);
    const uint8_t* m = mastermtb;
    const uint8_t* e = pass.mtb;
    // Repeats the border pixels outward, so patches that reach over the picture's edge can still
    // be compared.
    auto at = [&](const uint8_t* b, int x, int y) {
        return b[size_t(std::clamp(y, 0, height - 1)) * size_t(width) + size_t(std::clamp(x, 0, width - 1))];
    };
    const int side = 2 * M + 1;
    std::vector<uint8_t> patch(size_t(kMaxPatch) * kMaxPatch);

    bool anyMoved = false;
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < n; ++j) {
            const int px = int(regular->x[i][j]), py = int(regular->y[i][j]);
            // The master's patch is the same for every offset tried at this node, so it is copied
            // once. Rows are packed by side, not by kMaxPatch.
            for (int o = -M; o <= M; ++o)
                for (int c = -M; c <= M; ++c)
                    patch[size_t(o + M) * side + size_t(c + M)] = at(m, px + c, py + o);
            // Outer columns may not move sideways and outer rows not up or down, which keeps the
            // mesh outline on the picture border.
            const int hx = (j > 0 && j < n - 1) ? hxMax : 0;
            const int hy = (i > 0 && i < n - 1) ? hyMax : 0;
            int64_t g = G0;
            int64_t previous = g;
            int stall = 0;
            auto candidate = [&](int dx, int dy) {
                const int qx = px + dx, qy = py + dy;
                if (qx < 0 || qx >= width || qy < 0 || qy >= height)
                    return;
                // Cheap test before the full comparison: these five pixels must all agree, so most
                // of the patch work is spared for a bad offset, and an accepted one always matches
                // there.
                static const int quick[5][2] = {{0, -2}, {-2, 0}, {0, 0}, {2, 0}, {0, 2}};
                for (const auto& q : quick)
                    if (at(m, px + q[0], py + q[1]) != at(e, qx + q[0], qy + q[1]))
                        return;
                int64_t matches = 0, misses = 0;
                for (int o = -M; o <= M; o += 4) {
                    const int s = M - std::abs(o);
                    const uint8_t* prow = patch.data() + size_t(o + M) * side;
                    int64_t rowMisses = 0;
                    for (int c = -s; c <= s; c += 4) {
                        if (prow[c + M] == at(e, qx + c, qy + o))
                            ++matches;
                        else
                            ++rowMisses;
                    }
                    misses += rowMisses;
                    if (misses >= A)
                        return;
                }
                // Only a strictly better score wins. Ties keep the offset found first.
                if (matches > g) {
                    g = matches;
                    displaced->x[i][j] = regular->x[i][j] + float(dx);
                    displaced->y[i][j] = regular->y[i][j] + float(dy);
                }
            };
            // Tries 0, -1, 1, -2, 2 and so on, so small offsets come first. A score of T is a
            // perfect match and ends the search.
            for (int ky = 0; ky <= 2 * hy && g < T; ++ky) {
                const int dy = (ky & 1) ? -(ky + 1) / 2 : ky / 2;
                for (int kx = 0; kx <= 2 * hx && g < T; ++kx)
                    candidate((kx & 1) ? -(kx + 1) / 2 : kx / 2, dy);
                stall = g == previous ? stall + 1 : 0;
                previous = g;
                if (stall > VX_CurrentAlignSettings().align_detail_equallines_stop)
                    break;
            }
            anyMoved |= displaced->x[i][j] != regular->x[i][j] || displaced->y[i][j] != regular->y[i][j];
        }
    }

    // Only inner nodes are smoothed, so at least three per side are needed. The copy keeps nodes
    // already smoothed from influencing the next ones.
    if (VX_UI_GetAlignMeshSmooth() && n > 2) {
        auto copy = std::make_unique<Mesh>(*displaced);
        static const float weights[3][3] = {{1, 2, 1}, {2, 8, 2}, {1, 2, 1}};
        for (int i = 1; i < n - 1; ++i)
            for (int j = 1; j < n - 1; ++j) {
                float sx = 0, sy = 0;
                for (int a = -1; a <= 1; ++a)
                    for (int b = -1; b <= 1; ++b) {
                        sx += weights[a + 1][b + 1] * (copy->x[i + a][j + b] - regular->x[i + a][j + b]);
                        sy += weights[a + 1][b + 1] * (copy->y[i + a][j + b] - regular->y[i + a][j + b]);
                    }
                // The weights add up to 20, so 0.05 makes this a true average. A lone node moved
                // by 5 pixels among unmoved neighbours keeps 8 * 5 * 0.05 = 2 pixels.
                displaced->x[i][j] = regular->x[i][j] + 0.05f * sx;
                displaced->y[i][j] = regular->y[i][j] + 0.05f * sy;
            }
    }

    float a = b0;
    rc = VX_ALIGN_NOIMPROVEMENT;
    if (anyMoved) {
        // Triangles without a moved corner are not drawn, so the work buffer must first hold the
        // whole picture. Warping reads pic and writes elsewhere, so no pixel is sampled twice.
        VX_UI_CopyBufferForAlignment(VX_idealThreadCount, tidx, width, height, pic, pass.work);
        auto node = [&](const Mesh& mesh, int i, int j) { return Point{mesh.x[i][j], mesh.y[i][j]}; };
        auto moved = [&](int i, int j) {
            return displaced->x[i][j] != regular->x[i][j] || displaced->y[i][j] != regular->y[i][j];
        };
        auto edge = [&](int i0, int j0, int i1, int j1) {
            return Edge{node(*regular, i0, j0), node(*regular, i1, j1), node(*displaced, i0, j0),
                        node(*displaced, i1, j1)};
        };
        for (int i = 0; i < n - 1; ++i)
            for (int j = 0; j < n - 1; ++j) {
                const bool tl = moved(i, j), tr = moved(i, j + 1), bl = moved(i + 1, j), br = moved(i + 1, j + 1);
                // The diagonal is the left edge of the upper right triangle and the right edge of
                // the lower left one, so both meet without a gap.
                const Edge diagonal = edge(i, j, i + 1, j + 1);
                if (tl || tr || br)
                    fillTriangle(diagonal, edge(i, j + 1, i + 1, j + 1), interpolation, width, height, pic, pass.work);
                if (tl || bl || br)
                    fillTriangle(edge(i, j, i + 1, j), diagonal, interpolation, width, height, pic, pass.work);
            }
        a = pass.bitmapCongruence(pass.work);
        if (after)
            *after = a;
        // Below the required gain pic keeps its pixels and the result stays
        // VX_ALIGN_NOIMPROVEMENT.
        if (VX_AlignPass::accepted(b0, a)) {
            pass.commit(pic);
            rc = VX_SUCCESS;
        }
    }
    pass.log("AlignDetail", b0, a);
    return rc;
}

int VX_UI_buildAlignmentMicroDetail(int tidx, uint8_t* workbuffer, const uint16_t* master, uint16_t* pic, int width,
                                    int height, int interpolation, float* before, float* after,
                                    const uint8_t* mastermtb)
{
    // Quality 0 gives patch radius 10 and radiusfactor 0 a reach of 4, which the quarter cell can
    // reduce further: 1000 x 800 at spacing 10 has 89 nodes per side and a reach of 2.
    return VX_UI_buildAlignmentDetail(tidx, workbuffer, master, pic, width, height, 0.0f, 0.0f, 0.9f, interpolation, 10,
                                      before, after, mastermtb);
}
