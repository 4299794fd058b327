// Tone kernels. Their tables are computed per value here instead of in a
// pre-pass, with the same single-precision steps as the CPU drivers.

// One channel value 0..1 to its table index 0..65535.
inline uint VX_toneIndex(float v) { return (uint)(clamp(v, 0.0f, 1.0f) * 65535.0f); }

// Per-channel power moving the picture from exposure setting p[0][0] to p[1][0].
__kernel void VX_calcPixelReExposePicture(const uint width, const uint rows, __global const ushort* src,
                                          __global ushort* dst, __global const struct Params* params)
{
    const uint x = get_global_id(0);
    const uint y = get_global_id(1);
    if (x >= width || y >= rows)
        return;
    const float before = pow(1.5f - params->p[0][0], 1.3f);
    const float after = pow(1.5f - params->p[1][0], 1.3f);
    const float e = (1.0f / before) * after;
    const size_t at = ((size_t)y * width + x) * 3;
    for (int c = 0; c < 3; ++c)
        dst[at + c] = VX_to16(pow((float)src[at + c] * 1.52590219e-05f, e));
}

// Brightening (p[0][0] above 0.5) or darkening by the pixel's luminance.
__kernel void VX_calcPixelSyntheticExposePicture(const uint width, const uint rows, __global const ushort* src,
                                                 __global ushort* dst, __global const struct Params* params)
{
    const uint x = get_global_id(0);
    const uint y = get_global_id(1);
    if (x >= width || y >= rows)
        return;
    const float v = params->p[0][0];
    float exponent, offset;
    if (v > 0.5f) {
        const float d = (v - 0.5f) * 2.0f;
        exponent = 1.0f / (1.0f + 2.0f * d) - 1.0f;
        offset = 0.5f * d;
    } else {
        const float d = (0.5f - v) * 2.0f;
        exponent = (1.0f + 2.0f * d) - 1.0f;
        offset = -0.125f * d;
    }
    const size_t at = ((size_t)y * width + x) * 3;
    const float k = 1.52590219e-05f;
    const float r = (float)src[at] * k, g = (float)src[at + 1] * k, b = (float)src[at + 2] * k;
    const float L = params->lumr * r + params->lumg * g + params->lumb * b + 0.001f;
    const float f = pow((float)VX_toneIndex(L) * k, exponent);
    dst[at] = VX_to16(r * f + offset);
    dst[at + 1] = VX_to16(g * f + offset);
    dst[at + 2] = VX_to16(b * f + offset);
}
