// The preview a batch picture keeps for grouping, thumbnails and the
// sequences' previews, in megapixels.
#pragma once

constexpr float kBatchPreviewMegapixels = 0.1f;
