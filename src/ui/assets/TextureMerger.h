#pragma once

#include <QImage>
#include <QStringList>

namespace Quillory::Helpers {

/// Lays pictures over one another, bottom first. The first layer sets the size of the result.
class TextureMerger {
public:
    /// The cached pictures of these keys, merged; those that are missing are left out.
    static QImage MergeCached(const QStringList& keys);

    void Init() { rt = {}; }
    /// A null layer is ignored.
    void ApplyTexture(const QImage& texRef);
    /// Null when no layer was applied.
    QImage Finish() { return std::exchange(rt, {}); }

private:
    QImage rt;
};

} // namespace Quillory::Helpers
