#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QRegion>

class QIODevice;

namespace vorpex {

class TPlasmaForm;

// The outline of a shaped window: a region in pixels relative to the window's top-left corner,
// or none. An empty region counts as none, so a window is never cut away entirely.
class TPlasmaRegion
{
public:
    explicit TPlasmaRegion(TPlasmaForm *control = nullptr) : m_control(control) {}

    TPlasmaForm *control() const { return m_control; }
    bool hasRegion() const { return !m_region.isEmpty(); }
    const QRegion &region() const { return m_region; }

    // A mask record (header and rectangles); data that forms no region leaves none.
    void SetRegionData(QByteArrayView data);
    // An empty region leaves none.
    void AssignRegion(const QRegion &region);
    // The record of the region; empty without one.
    QByteArray maskData() const;

    // The stored form: a signed 32-bit little-endian byte count m, then m bytes of mask record;
    // m <= 0 means no region. Throw Error when the stream ends early or cannot be written.
    void ReadMaskData(QIODevice &stream);
    void WriteMaskData(QIODevice &stream) const;

private:
    TPlasmaForm *m_control;
    QRegion m_region;
};

} // namespace vorpex
