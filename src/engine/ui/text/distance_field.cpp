#include "engine/ui/text/distance_field.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr uint8_t InsideFrom = 128;
/// Further than any sample from any other.
constexpr int Far = 1 << 24;
/// A squared distance for "no sample of that side".
constexpr float None = INFINITY;

/// Squared distances along the columns, read at the rows of texel centres: to the nearest inside sample and to the
/// nearest outside one. Scanned row by row, so that the scans run along memory.
struct ColumnDistances {
    std::vector<float> toInside, toOutside;  // texel rows * sample columns
};

ColumnDistances AlongColumns(const std::vector<uint8_t>& coverage, Vec2Int samples, int oversampling, int rows) {
    const int width = samples.x, centre = oversampling / 2;
    std::vector<int> lastInside(width, -Far), lastOutside(width, -Far);
    std::vector<int> inside(size_t(width) * rows), outside(size_t(width) * rows);
    for (int y = 0; y < samples.y; ++y) {
        const uint8_t* row = &coverage[size_t(y) * width];
        for (int x = 0; x < width; ++x) (row[x] >= InsideFrom ? lastInside : lastOutside)[x] = y;
        if (y % oversampling != centre) continue;
        const size_t first = size_t(y / oversampling) * width;
        for (int x = 0; x < width; ++x) {
            inside[first + x] = y - lastInside[x];
            outside[first + x] = y - lastOutside[x];
        }
    }
    std::fill(lastInside.begin(), lastInside.end(), samples.y + Far);
    std::fill(lastOutside.begin(), lastOutside.end(), samples.y + Far);
    ColumnDistances distances{std::vector<float>(inside.size()), std::vector<float>(outside.size())};
    const auto squared = [](int distance) { return distance >= Far ? None : float(distance) * float(distance); };
    for (int y = samples.y - 1; y >= 0; --y) {
        const uint8_t* row = &coverage[size_t(y) * width];
        for (int x = 0; x < width; ++x) (row[x] >= InsideFrom ? lastInside : lastOutside)[x] = y;
        if (y % oversampling != centre) continue;
        const size_t first = size_t(y / oversampling) * width;
        for (int x = 0; x < width; ++x) {
            distances.toInside[first + x] = squared(std::min(inside[first + x], lastInside[x] - y));
            distances.toOutside[first + x] = squared(std::min(outside[first + x], lastOutside[x] - y));
        }
    }
    return distances;
}

/// The lower envelope of the parabolas (x - q)² + f(q) over one row of samples q, read at the texel centres: the
/// squared distance to the nearest sample of the side, given each column's (Felzenszwalb and Huttenlocher).
struct RowEnvelope {
    std::vector<int> apex;     // the samples whose parabolas make up the envelope, left to right
    std::vector<float> start;  // where each one's stretch of the envelope begins

    void Read(const float* f, int width, int oversampling, float* out, int texels) {
        apex.resize(width);
        start.resize(width);
        int last = -1;
        for (int q = 0; q < width; ++q) {
            if (f[q] == None) continue;
            float from = -INFINITY;
            while (last >= 0) {
                const int p = apex[last];
                from = ((f[q] + float(q) * float(q)) - (f[p] + float(p) * float(p))) / float(2 * (q - p));
                if (from > start[last]) break;
                --last;
            }
            if (last < 0) from = -INFINITY;
            apex[++last] = q;
            start[last] = from;
        }
        if (last < 0) return std::fill(out, out + texels, None);
        int at = 0;
        for (int texel = 0; texel < texels; ++texel) {
            const int x = texel * oversampling + oversampling / 2;
            while (at < last && start[at + 1] <= float(x)) ++at;
            const float along = float(x - apex[at]);
            out[texel] = along * along + f[apex[at]];
        }
    }
};

}  // namespace

std::vector<uint8_t> DistanceField(const std::vector<uint8_t>& coverage, Vec2Int texels, int oversampling,
                                   float spread) {
    const Vec2Int samples = texels * oversampling;
    const int centre = oversampling / 2;
    const ColumnDistances columns = AlongColumns(coverage, samples, oversampling, texels.y);
    std::vector<uint8_t> field(size_t(texels.x) * texels.y);
    std::vector<float> toInside(texels.x), toOutside(texels.x);
    RowEnvelope envelope;
    const float scale = 128.0f / (spread * float(oversampling));
    for (int row = 0; row < texels.y; ++row) {
        const size_t first = size_t(row) * samples.x;
        envelope.Read(&columns.toInside[first], samples.x, oversampling, toInside.data(), texels.x);
        envelope.Read(&columns.toOutside[first], samples.x, oversampling, toOutside.data(), texels.x);
        const uint8_t* centres = &coverage[size_t(row * oversampling + centre) * samples.x + centre];
        for (int texel = 0; texel < texels.x; ++texel) {
            // Half a sample short: the outline runs between the centre and the nearest sample of the other side.
            const float distance = centres[texel * oversampling] >= InsideFrom ? std::sqrt(toOutside[texel]) - 0.5f
                                                                               : 0.5f - std::sqrt(toInside[texel]);
            field[size_t(row) * texels.x + texel] =
                static_cast<uint8_t>(std::clamp(128.0f + distance * scale + 0.5f, 0.0f, 255.0f));
        }
    }
    return field;
}
