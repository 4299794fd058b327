// Painting and graphic-effect kernels.

// Mandelbrot picture in one colour over black, blended over the source by
// layer mode, opacity and region shapes; rows are picture rows y_offset + y,
// so stripes and whole pictures draw the same.
__kernel void VX_calcPixelMandelbrot(const uint width, const uint rows, __global const ushort* src,
                                     __global ushort* dst, __global const struct Params* params)
{
    const uint x = get_global_id(0);
    const uint y = get_global_id(1);
    if (x >= width || y >= rows)
        return;

    const int iterations = (int)clamp(9984.0f * params->p[0][0] + 16.0f, 1.0f, 10000.0f);
    const vx_real zoom = ((vx_real)9900.0 * (vx_real)params->p[1][0] + (vx_real)100.0) / (vx_real)100.0;
    const float cycle = params->p[2][0];
    const vx_real cx = (vx_real)3.3 * (vx_real)params->p[3][0] - (vx_real)2.3;
    const vx_real cy = (vx_real)2.6 * (vx_real)params->p[3][1] - (vx_real)1.3;
    const float red = params->p[4][2] + 0.001f;
    const float green = params->p[4][3] + 0.001f;
    const float blue = params->p[4][4] + 0.001f;

    const vx_real rowStep = ((vx_real)2.6 / zoom) / (vx_real)params->height;
    vx_real ci = cy - (vx_real)1.3 / zoom + (vx_real)(y + params->y_offset) * rowStep;
    if (fabs(ci) < (vx_real)0.5 * rowStep)
        ci = 0;
    const vx_real cr = cx - (vx_real)1.65 / zoom + (vx_real)x * ((vx_real)3.3 / zoom) / (vx_real)params->width;

    vx_real zr = 0, zi = 0;
    vx_real sr = 1, si = 1; // saved point of the cycle check
    int interval = 1, nextSave = 1;
    float3 colour = (float3)(0.0f, 0.0f, 0.0f);
    for (int k = 1;; ++k) {
        const vx_real t = zr * zr - zi * zi + cr;
        zi = (vx_real)2.0 * zr * zi + ci;
        zr = t;
        if (fabs(zr - sr) < (vx_real)1e-8 && fabs(zi - si) < (vx_real)1e-8)
            break; // periodic orbit: inside
        if (k == nextSave) {
            sr = zr;
            si = zi;
            ++interval;
            nextSave = k + interval;
        }
        if (k >= iterations)
            break;
        if (zr * zr + zi * zi >= (vx_real)4.0) {
            const float u = fmod((float)k / 256.0f + 2.0f * cycle, 2.0f);
            const float w = u <= 1.0f ? u : 2.0f - u;
            const float m = fmax(red, fmax(green, blue));
            const float f = (1.0f - w) / m;
            colour = (float3)(red * f, green * f, blue * f);
            break;
        }
    }
    const size_t at = ((size_t)y * width + x) * 3;
    const int layertype = (int)params->p[5][0];
    const float layeropa = params->p[5][1] * 0.01f;
    if (layertype > 0 || layeropa < 1.0f || params->geometry_needed != 0) {
        const float k = 1.0f / 65535.0f;
        const float3 c0 = (float3)((float)src[at] * k, (float)src[at + 1] * k, (float)src[at + 2] * k);
        float o = 1.0f;
        if (params->geometry_needed != 0)
            o = VX_calcGeometryMethodOpacity((int)x, (int)(y + params->y_offset), params->width, params->height, 6,
                                             params);
        float3 c = c0;
        if (o > 0.0f) {
            c = VX_calcLayerMethodOpacity(layertype, c0, colour, layeropa);
            if (o < 1.0f)
                c = c * o + c0 * (1.0f - o);
        }
        colour = c;
    }
    __global ushort* out = dst + at;
    out[0] = VX_to16(colour.x);
    out[1] = VX_to16(colour.y);
    out[2] = VX_to16(colour.z);
}
