// Brush strokes on hand-painted (signed 16-bit) weight maps.
#include "VX_calc_mask.h"
#include "VX_settings.h"

#include <algorithm>
#include <cmath>

void VX_BrushPaintType(int type, int width, int height, int16_t* map, float x, float y, float r, float s)
{
    // Only the circle is painted here; other shapes leave the map alone.
    if (type != 0 || !map || width <= 0 || height <= 0 || !(r > 0.0f) || !std::isfinite(x) || !std::isfinite(y))
        return;
    s = std::clamp(s, -1.0f, 1.0f);
    // Centres far outside the map paint nothing; keep them out of the int conversion.
    if (x < -r - 1.0f || y < -r - 1.0f || x > float(width) + r + 1.0f || y > float(height) + r + 1.0f)
        return;
    const int X = int(x), Y = int(y), R = int(r);
    const double r2 = double(r) * double(r);
    const double amount = double(s) * 32767.0;
    const int rowEnd = std::min(height - 1, Y + R);
    for (int row = std::max(0, Y - R); row <= rowEnd; ++row) {
        const int dy = row - Y;
        const int half = int(std::sqrt(std::max(0.0, r2 - double(dy) * dy)));
        const int colEnd = std::min(width - 1, X + half);
        int16_t* line = map + size_t(row) * size_t(width);
        for (int col = std::max(0, X - half); col <= colEnd; ++col) {
            const int dx = col - X;
            const double d2 = double(dx) * dx + double(dy) * dy;
            if (d2 > r2)
                continue;
            const int delta = int(amount * (r2 - d2) / r2);
            line[col] = int16_t(std::clamp(int(line[col]) + delta, -32768, 32767));
        }
    }
}

void VX_UI_BrushPaint(int width, int height, int16_t* map, float x, float y, float r, float s)
{
    VX_BrushPaintType(VX_UI_GetBrushTypeMode(), width, height, map, x, y, r, s);
}
