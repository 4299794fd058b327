// Which exposures' hand-painted weight maps hold strokes. Every writer of those
// maps (strokes, de-ghosting, a loaded project) marks them; an unmarked map is
// all zero, so moves such as the alignment's cut leave it untouched and its
// pages never become resident.
#pragma once

class CExposure;

namespace PaintedMaps
{
void Mark(const CExposure* exposure);
// The maps were cleared (or the exposure is gone).
void Unmark(const CExposure* exposure);
bool Holds(const CExposure* exposure);
} // namespace PaintedMaps
