/*
 * Each single-side setter reads the control's whole place, changes one edge or size rounded to
 * single precision, and writes the place back through the set's geometry and setGeometry; the pair
 * setters repeat a move on each picture's hover twin.
 */
#include "layout/ControlSet.h"

double single(double twips)
{
    // A value such as 0.1 becomes the nearest float, so positions set here match those a
    // single-precision design holds.
    return static_cast<double>(static_cast<float>(twips));
}

void ControlSet::setLeft(const QString& name, double left)
{
    QRectF place = geometry(name);
    place.moveLeft(single(left));
    setGeometry(name, place);
}

void ControlSet::setTop(const QString& name, double top)
{
    QRectF place = geometry(name);
    place.moveTop(single(top));
    setGeometry(name, place);
}

void ControlSet::setWidth(const QString& name, double width)
{
    QRectF place = geometry(name);
    place.setWidth(single(width));
    setGeometry(name, place);
}

void ControlSet::setHeight(const QString& name, double height)
{
    QRectF place = geometry(name);
    place.setHeight(single(height));
    setGeometry(name, place);
}

void ControlSet::setPairLeft(std::initializer_list<const char*> names, double left)
{
    for (const char* name : names) {
        const QString picture = QString::fromLatin1(name);
        setLeft(picture, left);
        const QString twin = twinOf(picture);
        // Empty when the picture is in no hover pair; then it moves alone.
        if (!twin.isEmpty()) {
            setLeft(twin, left);
        }
    }
}

void ControlSet::setPairTop(std::initializer_list<const char*> names, double top)
{
    for (const char* name : names) {
        const QString picture = QString::fromLatin1(name);
        setTop(picture, top);
        const QString twin = twinOf(picture);
        if (!twin.isEmpty()) {
            setTop(twin, top);
        }
    }
}
