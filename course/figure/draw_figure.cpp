// Draws the frames of a posture video: a figure made of joints, the step's cue under it, and the
// breath's rhythm beside it. The course build writes one line per frame and pipes the raw RGB
// frames this program writes to the video encoder.
//
//     draw_figure FRAME-SCRIPT > frames.rgb
//
// Lines of the frame script:
//     size W H                 the frame size (first)
//     title TEXT               the posture's name, shown at the top left from now on
//     cue TEXT                 the step's cue, shown under the figure from now on
//     frame B X A1 ... A10     draw one frame: breath B (0 out to 1 in), hip X (pixels from the
//                              middle), and the directions of torso, head, left upper arm,
//                              left forearm, right upper arm, right forearm, left thigh, left
//                              shin, right thigh and right shin
//
// A direction is in degrees on the screen: 0 points down, 90 right, 180 up, -90 left. The figure
// stands on the mat: it is moved up or down until its lowest point touches it. A frame that would
// put any part of the figure outside the picture stops the program with the frame's line number.

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <numbers>
#include <optional>
#include <sstream>
#include <string>

#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

namespace {

// Lengths of the body's parts, in pixels of a 320 x 240 frame.
constexpr double kTorso = 46;
constexpr double kNeck = 6;
constexpr double kHead = 9; // radius
constexpr double kUpperArm = 25;
constexpr double kForearm = 23;
constexpr double kThigh = 32;
constexpr double kShin = 32;
constexpr double kLimbWidth = 8;
constexpr double kTorsoWidth = 13;
constexpr double kMargin = 3;

const QColor kBackground(0xf3, 0xef, 0xe6);
const QColor kMat(0xc9, 0xa6, 0x6b);
const QColor kFar(0x7f, 0x9f, 0xad); // the limbs of the far side
const QColor kBody(0x2f, 0x5d, 0x6f);
const QColor kNear(0x3d, 0x78, 0x8f);
const QColor kText(0x22, 0x2b, 0x33);
const QColor kBreath(0x8c, 0xb8, 0x9c);

struct Pose {
    double breath = 0;
    double x = 0;
    double torso = 180, head = 180;
    double leftUpperArm = 0, leftForearm = 0, rightUpperArm = 0, rightForearm = 0;
    double leftThigh = 0, leftShin = 0, rightThigh = 0, rightShin = 0;
};

QPointF along(QPointF from, double degrees, double length)
{
    const double radians = degrees * std::numbers::pi / 180.0;
    return from + QPointF(std::sin(radians) * length, std::cos(radians) * length);
}

// The figure's joints with the hip at the origin.
struct Skeleton {
    QPointF hip, shoulder, headCentre;
    QPointF leftElbow, leftHand, rightElbow, rightHand;
    QPointF leftKnee, leftFoot, rightKnee, rightFoot;

    explicit Skeleton(const Pose& p)
    {
        // Breathing in lifts and widens the chest a little.
        shoulder = along(hip, p.torso, kTorso * (1.0 + 0.04 * p.breath));
        headCentre = along(shoulder, p.head, kNeck + kHead);
        leftElbow = along(shoulder, p.leftUpperArm, kUpperArm);
        leftHand = along(leftElbow, p.leftForearm, kForearm);
        rightElbow = along(shoulder, p.rightUpperArm, kUpperArm);
        rightHand = along(rightElbow, p.rightForearm, kForearm);
        leftKnee = along(hip, p.leftThigh, kThigh);
        leftFoot = along(leftKnee, p.leftShin, kShin);
        rightKnee = along(hip, p.rightThigh, kThigh);
        rightFoot = along(rightKnee, p.rightShin, kShin);
    }

    // The lowest, leftmost, highest and rightmost reach of the drawn figure.
    QRectF bounds() const
    {
        QRectF box(headCentre - QPointF(kHead, kHead), QSizeF(2 * kHead, 2 * kHead));
        for (QPointF point : {hip, shoulder, leftElbow, leftHand, rightElbow, rightHand, leftKnee,
                 leftFoot, rightKnee, rightFoot}) {
            const double r = (point == hip || point == shoulder ? kTorsoWidth : kLimbWidth) / 2;
            box = box.united(QRectF(point - QPointF(r, r), QSizeF(2 * r, 2 * r)));
        }
        return box;
    }
};

class FramePainter {
public:
    FramePainter(int width, int height)
        : frame_(width, height, QImage::Format_RGB888), floor_(height * 0.74)
    {
    }

    void setTitle(const QString& title) { title_ = title; }
    void setCue(const QString& cue) { cue_ = cue; }

    // False when the figure does not fit the picture.
    bool draw(const Pose& pose)
    {
        Skeleton skeleton(pose);
        const QRectF box = skeleton.bounds();
        const QPointF shift(frame_.width() / 2.0 + pose.x, floor_ - box.bottom());
        if (box.left() + shift.x() < kMargin ||
            box.right() + shift.x() > frame_.width() - kMargin || box.top() + shift.y() < kMargin) {
            return false;
        }
        frame_.fill(kBackground);
        QPainter painter(&frame_);
        painter.setRenderHint(QPainter::Antialiasing);
        drawScenery(painter, pose.breath);
        painter.translate(shift);
        drawFigure(painter, skeleton);
        return true;
    }

    const QImage& frame() const { return frame_; }

private:
    void drawScenery(QPainter& painter, double breath)
    {
        const double w = frame_.width();
        painter.setPen(Qt::NoPen);
        painter.setBrush(kMat);
        painter.drawRoundedRect(QRectF(w * 0.12, floor_, w * 0.76, 5), 2, 2);

        // The breath: a ring that fills as the lungs do.
        const QPointF centre(w - 24, 22);
        painter.setPen(QPen(kBreath, 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawEllipse(centre, 15, 15);
        painter.setPen(Qt::NoPen);
        painter.setBrush(kBreath);
        const double r = 4 + 11 * breath;
        painter.drawEllipse(centre, r, r);

        painter.setPen(kText);
        QFont titleFont(QStringLiteral("DejaVu Sans"));
        titleFont.setPixelSize(13);
        titleFont.setBold(true);
        painter.setFont(titleFont);
        painter.drawText(QRectF(10, 8, w - 60, 20), Qt::AlignLeft | Qt::AlignVCenter, title_);

        QFont cueFont(QStringLiteral("DejaVu Sans"));
        cueFont.setPixelSize(14);
        painter.setFont(cueFont);
        const QRectF band(8, floor_ + 9, w - 16, frame_.height() - floor_ - 12);
        painter.drawText(band, Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap, cue_);
    }

    static void limb(QPainter& painter, const QColor& colour, QPointF a, QPointF b, QPointF c)
    {
        painter.setPen(QPen(colour, kLimbWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        QPainterPath path(a);
        path.lineTo(b);
        path.lineTo(c);
        painter.drawPath(path);
    }

    static void drawFigure(QPainter& painter, const Skeleton& s)
    {
        painter.setBrush(Qt::NoBrush);
        limb(painter, kFar, s.hip, s.leftKnee, s.leftFoot);
        limb(painter, kFar, s.shoulder, s.leftElbow, s.leftHand);
        painter.setPen(QPen(kBody, kTorsoWidth, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(s.hip, s.shoulder);
        painter.setPen(Qt::NoPen);
        painter.setBrush(kBody);
        painter.drawEllipse(s.headCentre, kHead, kHead);
        painter.setBrush(Qt::NoBrush);
        limb(painter, kNear, s.hip, s.rightKnee, s.rightFoot);
        limb(painter, kNear, s.shoulder, s.rightElbow, s.rightHand);
    }

    QImage frame_;
    double floor_;
    QString title_;
    QString cue_;
};

bool readPose(std::istringstream& in, Pose& p)
{
    return static_cast<bool>(in >> p.breath >> p.x >> p.torso >> p.head >> p.leftUpperArm >>
        p.leftForearm >> p.rightUpperArm >> p.rightForearm >> p.leftThigh >> p.leftShin >>
        p.rightThigh >> p.rightShin);
}

QString restOf(std::istringstream& in)
{
    std::string text;
    std::getline(in >> std::ws, text);
    return QString::fromStdString(text);
}

int fail(const std::string& where, const std::string& what)
{
    std::cerr << "draw_figure: " << where << ": " << what << "\n";
    return 1;
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::cerr << "usage: draw_figure FRAME-SCRIPT > frames.rgb\n";
        return 2;
    }
    // Text is drawn with the system's fonts; no display is needed for that.
    int qtArgc = 3;
    char platformOption[] = "-platform";
    char offscreen[] = "offscreen";
    char* qtArgv[] = {argv[0], platformOption, offscreen, nullptr};
    QGuiApplication application(qtArgc, qtArgv);

    std::ifstream script(argv[1]);
    if (!script) {
        return fail(argv[1], "cannot be read");
    }
    std::string line;
    int number = 0;
    std::optional<FramePainter> painter;
    while (std::getline(script, line)) {
        ++number;
        const std::string where = std::string(argv[1]) + ":" + std::to_string(number);
        std::istringstream in(line);
        std::string word;
        in >> word;
        if (word == "size") {
            int width = 0, height = 0;
            if (!(in >> width >> height) || width < 160 || height < 120) {
                return fail(where, "expected 'size W H' of at least 160 x 120");
            }
            painter.emplace(width, height);
            continue;
        }
        if (!painter) {
            return fail(where, "the first line must be 'size W H'");
        }
        if (word == "title") {
            painter->setTitle(restOf(in));
        } else if (word == "cue") {
            painter->setCue(restOf(in));
        } else if (word == "frame") {
            Pose pose;
            if (!readPose(in, pose)) {
                return fail(where, "expected 'frame B X' and ten directions");
            }
            if (!painter->draw(pose)) {
                return fail(where, "the figure does not fit the picture");
            }
            const QImage& frame = painter->frame();
            for (int y = 0; y < frame.height(); ++y) {
                std::fwrite(frame.constScanLine(y), 3, frame.width(), stdout);
            }
        } else {
            return fail(where, "unknown line '" + word + "'");
        }
    }
    return std::fflush(stdout) == 0 ? 0 : fail(argv[1], "could not write the frames");
}
