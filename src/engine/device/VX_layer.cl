// Layer blend modes and region shapes, shared by the families' kernels.

// ---------------------------------------------------------------- layer blend modes

inline float VX_min(float a, float b) { return a <= b ? a : b; }
inline float VX_max(float a, float b) { return b <= a ? a : b; }
inline float VX_rootOf(float v) { return sqrt(v > 0.0f ? v : 0.0f); }
inline float VX_unit(float v) { return v > 0.0f ? (v < 1.0f ? v : 1.0f) : 0.0f; }
inline float3 VX_mixBy(float3 c0, float3 ce, float v) { return ce * v + c0 * (1.0f - v); }
inline float VX_vividLight(float a, float e)
{
    return a <= 0.5f ? 1.0f - (1.0f - e) / (2.0f * a + VX_EPSILON) : e / (2.0f * (1.0f - a) + VX_EPSILON);
}

// Modes that combine each channel on its own; qe is the filtered colour's mean.
float VX_layerChannel(int mode, float a, float e, float q0, float qe)
{
    switch (mode) {
    case 1: return VX_max(a, e);
    case 2: return VX_min(a, e);
    case 3: return a * e;
    case 4: return (a + e) * 0.5f;
    case 5: return VX_rootOf(a * e * (a + e) * 0.5f);
    case 6: return (e - a) * 2.0f + a;
    case 7: return fabs(e - a);
    case 8: return 1.0f - fabs(1.0f - e - a);
    case 9: return 1.0f - (1.0f - a) * (1.0f - e);
    case 10: return a + e - 2.0f * a * e;
    case 11: return a < e ? a * a / (e + VX_EPSILON) : e * e / (a + VX_EPSILON);
    case 12: {
        const float s = e > 0.0f ? e : 0.0f;
        return a <= 0.5f ? s + (2.0f * a - 1.0f) * (s - s * s) : s + (2.0f * a - 1.0f) * (sqrt(s) - s);
    }
    case 13: return a <= 0.5f ? 2.0f * a * e : 1.0f - 2.0f * (1.0f - a) * (1.0f - e);
    case 14: return e / (1.0f - a + VX_EPSILON);
    case 15: return 1.0f - (1.0f - e) / (a + VX_EPSILON);
    case 16: return a + e;
    case 17: return a + e - 1.0f;
    case 18: return e + 2.0f * a - 1.0f;
    case 19: return VX_vividLight(a, e);
    case 20: return e < 2.0f * a - 1.0f ? 2.0f * a - 1.0f : VX_min(2.0f * a, e);
    case 21: return VX_vividLight(a, e) < 0.5f ? 0.0f : 1.0f;
    case 22: return e * e / (1.0f - a + VX_EPSILON);
    case 23: return a * a / ((1.0f - e > 0.0f ? 1.0f - e : 0.0f) + VX_EPSILON);
    case 24: return VX_min(a, e) - VX_max(a, e) + 1.0f;
    case 25: return e / (a + VX_EPSILON);
    case 26: return VX_rootOf(a * a * a + e * e * e);
    case 27: return sqrt((a * a + e * e) * 0.5f);
    case 28: return e - 0.5f * (qe - a);
    case 29: return e + 0.5f * (qe - a);
    case 31: return e * (1.0f - e) + a;
    case 45: return VX_min(1.0f, a + e);
    case 46: return VX_min(1.0f, a + e * (1.0f - q0));
    case 47: return VX_min(1.0f, e + fabs(e - a));
    default: return e;
    }
}

// Filtered colour ce over source c0 by layer blend mode (0: the filtered colour).
float3 VX_calcLayerMethod(int mode, float3 c0, float3 ce)
{
    const float q0 = (c0.x + c0.y + c0.z) * 0.333f;
    const float qe = (ce.x + ce.y + ce.z) * 0.333f;
    const float colourful = 0.333f * (fabs(q0 - c0.x) + fabs(q0 - c0.y) + fabs(q0 - c0.z));
    switch (mode) {
    case 30: {
        // One decision for the whole pixel, by the filtered colour's mean.
        const float3 one = (float3)(1.0f, 1.0f, 1.0f);
        return (ce.x + ce.y + ce.z) * 0.33333f < 0.5f ? 2.0f * c0 * ce : one - 2.0f * (one - c0) * (one - ce);
    }
    case 32: return VX_mixBy(c0, ce, 1.0f - q0);
    case 33: return VX_mixBy(c0, ce, 1.0f - fabs(0.5f - q0) * 2.0f);
    case 34: return VX_mixBy(c0, ce, q0);
    case 35: {
        const float g = 1.0f - colourful;
        const float g2 = g * g;
        return VX_mixBy(c0, ce, g2 * g2);
    }
    case 36: return VX_mixBy(c0, ce, sqrt(sqrt(colourful)));
    case 37: return (float3)(ce.x, c0.y, c0.z);
    case 38: return (float3)(c0.x, ce.y, c0.z);
    case 39: return (float3)(c0.x, c0.y, ce.z);
    case 40: return (float3)(c0.x, ce.y, ce.z);
    case 41: return (float3)(ce.x, c0.y, ce.z);
    case 42: return (float3)(ce.x, ce.y, c0.z);
    case 43: return VX_mixBy(c0, ce, (1.0f - q0) * (1.0f - q0));
    case 44: return VX_mixBy(c0, ce, q0 * q0);
    default:
        return (float3)(VX_layerChannel(mode, c0.x, ce.x, q0, qe), VX_layerChannel(mode, c0.y, ce.y, q0, qe),
                        VX_layerChannel(mode, c0.z, ce.z, q0, qe));
    }
}

// The layer step of the operators: blend mode, then opacity, clamped to 0..1.
float3 VX_calcLayerMethodOpacity(int mode, float3 c0, float3 ce, float opacity)
{
    if (mode > 0)
        ce = VX_calcLayerMethod(mode, c0, ce);
    if (opacity < 1.0f)
        ce = VX_mixBy(c0, ce, opacity);
    return (float3)(VX_unit(ce.x), VX_unit(ce.y), VX_unit(ce.z));
}

// ---------------------------------------------------------------- region shapes

#define VX_GEO_OUTSIDE 0x20000000
#define VX_GEO_INSIDE_MAX 0x0FFFFFFF

// Distance term of one axis in 28-bit fixed point; beyond the radius: outside.
inline int VX_geoTerm(float d, float e)
{
    if (d > 1.0f)
        return VX_GEO_OUTSIDE;
    return (int)(pow(d, e) * 268435456.0f);
}

// Opacity of the region shapes of parameter group g at picture pixel (x, y),
// from the shapes' values as the caller set them: the strongest additive
// shape minus the strongest subtractive one, 1 where no additive shape exists.
float VX_calcGeometryMethodOpacity(int x, int y, int w, int h, int g, __global const struct Params* params)
{
    float add = -1.0f, sub = -1.0f;
    int adds = 0;
    for (int i = 0; i < VX_MAX_GEOMETRYSETS; ++i) {
        __global const float* v = &params->p[g][8 * i];
        const float kind = v[0];
        if (kind != 1.0f && kind != 2.0f)
            continue;
        if (kind == 1.0f)
            ++adds;
        const float rx = 1.0f / ((0.999f * v[1] + 0.001f) * (float)w);
        const float ry = 1.0f / ((0.999f * v[2] + 0.001f) * (float)h);
        const float s = (1.0f - v[3]) * 1.999f + 0.001f;
        const float e0 = 0.999f * v[4] + 0.001f;
        const float e = e0 < 0.5f ? 2.0f * e0 + 1.0f : ((e0 - 0.5f) * 8.0f) * ((e0 - 0.5f) * 8.0f) + 2.0f;
        const float cx = v[6] * (float)w;
        const float cy = v[7] * (float)h;
        const float fx = (float)x;
        float dist = fabs(fx - cx);
        if (params->panoramamode != 0) // a shape near one border also reaches in from the other
            dist = VX_min(VX_min(fabs(fx - (float)w - cx), dist), fabs(fx + (float)w - cx));
        const int tx = VX_geoTerm(dist * rx, e);
        const int ty = VX_geoTerm(fabs((float)y - cy) * ry, e);
        if (tx > VX_GEO_INSIDE_MAX || ty > VX_GEO_INSIDE_MAX || tx + ty > VX_GEO_INSIDE_MAX)
            continue;
        const float inv = 1.0f / (VX_GEOMETRY_SHARPNESS_EXP * e + 0.92f);
        const float profile = pow(1.0f - pow((float)((tx + ty) >> 14) * (1.0f / 16383.0f), inv), s) * v[5];
        if (kind == 1.0f)
            add = VX_max(add, profile);
        else
            sub = VX_max(sub, profile);
    }
    float a = add < 0.0f ? (adds > 0 ? 0.0f : 1.0f) : add;
    if (sub > 0.0f)
        a -= sub;
    if (a < VX_GEOMETRY_LOW_CLIPPING)
        return 0.0f;
    return VX_min(a, 1.0f);
}
