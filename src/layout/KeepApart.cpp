/*
 * Controls are handled in the set's order, each against the others of its container as they stand
 * then, so an earlier cut changes what later controls meet. Only sizes shrink: right and bottom
 * are pulled to a gap short of the nearest blocking neighbour or the container's edge.
 */
#include "layout/KeepApart.h"

#include <algorithm>

#include "layout/ControlSet.h"

namespace {
// The space left between two neighbours, in twips (one pixel at 96 dpi).
constexpr double kGap = 15;

// Image1, lines and hidden controls are neither shrunk nor counted as neighbours.
bool takesPart(const ControlSet& controls, const QString& name)
{
    return name != QLatin1String("Image1") && controls.kind(name) != ControlSet::Kind::Line &&
        controls.isShown(name);
}

// Places that share less than the gap do not meet: on the screen they share no pixel.
bool rowsMeet(const QRectF& a, const QRectF& b)
{
    // With a from 0 to 300 and b from 290 down: 290 < 285 fails, so a 10-twip overlap is not a
    // meeting.
    return a.top() < b.bottom() - kGap && b.top() < a.bottom() - kGap;
}

bool columnsMeet(const QRectF& a, const QRectF& b)
{
    return a.left() < b.right() - kGap && b.left() < a.right() - kGap;
}
} // namespace

void keepApart(ControlSet& controls)
{
    const QStringList names = controls.names();
    for (const QString& name : names) {
        if (!takesPart(controls, name)) {
            continue;
        }
        const QString container = controls.containerOf(name);
        const QRectF place = controls.geometry(name);
        const QSizeF room =
            container.isEmpty() ? controls.screenSize() : controls.geometry(container).size();
        // At least a gap past Left, so a control starting beyond its room keeps a gap's width
        // instead of a negative one.
        double right = std::max(place.left() + kGap, room.width());
        double bottom = place.bottom();
        const QString twin = controls.twinOf(name);
        for (const QString& other : names) {
            if (other == name || other == twin || !takesPart(controls, other) ||
                controls.containerOf(other) != container) {
                continue;
            }
            const QRectF next = controls.geometry(other);
            // A neighbour starting in the lower half of the control's row stands below it.
            const bool below = next.top() > place.top() &&
                (next.left() <= place.left() || next.top() > place.center().y());
            // Example: place 0 to 600, next at 400 in the same columns: it is below, and 400 <
            // 585, so bottom becomes 385.
            if (below && columnsMeet(place, next) && next.top() < bottom - kGap) {
                bottom = next.top() - kGap;
            } else if (!below && next.left() > place.left() && next.left() < place.right() - kGap &&
                rowsMeet(place, next)) {
                // The minimum keeps the nearest neighbour to the right as the limit.
                right = std::min(right, next.left() - kGap);
            }
        }
        if (right < place.right()) {
            controls.setWidth(name, right - place.left());
            if (!twin.isEmpty()) {
                controls.setWidth(twin, right - place.left());
            }
        }
        if (bottom < place.bottom()) {
            controls.setHeight(name, bottom - place.top());
            if (!twin.isEmpty()) {
                controls.setHeight(twin, bottom - place.top());
            }
        }
    }
}
