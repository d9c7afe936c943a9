/*
 * dress() gives a window the program's palette and interface font and installs a Look filter. Look
 * paints the backdrop before the window's own painting, and on each show and child polish it moves
 * every push button in the window to the shared PictureButtonStyle. dressScrollBars() gives both
 * bars of a scroll area the shared ScrollBarStyle. Each style is made once and parented to the
 * application. The heading and caption fonts are the interface font made bold, the heading larger.
 */
#include "controls/ProgramLook.h"

#include <utility>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QScrollBar>
#include <QStyleOptionButton>
#include <QStyleOptionSlider>

#include "controls/Artwork.h"
#include "controls/InterfaceFont.h"
#include "controls/Palette.h"

namespace {

// The picture buttons' face on every push button of a dressed window.
class PictureButtonStyle : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
        const QWidget* widget) const override
    {
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        // Other elements, and options that are not button options, are drawn by the wrapped style.
        if (element != CE_PushButton || !button) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        const State state = button->state;
        QString caption = button->text;
        // Ampersands marking mnemonics are removed, so the face shows the bare caption.
        caption.remove(QLatin1Char('&'));
        painter->save();
        if (!(state & State_Enabled)) {
            // A disabled button is drawn at 45% opacity.
            painter->setOpacity(0.45);
        }
        // Highlighted under the mouse, pressed, or checked, but only while enabled; focus is
        // passed on its own.
        artwork::paintButton(*painter, QRectF(button->rect), caption,
            (state & (State_MouseOver | State_Sunken | State_On)) && (state & State_Enabled),
            state & State_HasFocus);
        painter->restore();
    }

    // Room for the caption in the face's own font, with its rounded ends.
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
        const QWidget* widget) const override
    {
        QSize size = QProxyStyle::sizeFromContents(type, option, contents, widget);
        const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
        if (type != CT_PushButton || !button) {
            return size;
        }
        // At least twice the margin high, then wide enough for the caption in the face's font plus
        // the height for the rounded ends: a height of 24 and a caption 60 wide give at least 84.
        size.setHeight(qMax(size.height(), programLook::kMargin * 2));
        const QRectF face = artwork::buttonFace(QRectF(QPointF(), QSizeF(size)));
        QString caption = button->text;
        caption.remove(QLatin1Char('&'));
        const QFontMetrics metrics(
            artwork::buttonFont(widget ? widget->font() : QApplication::font(), face));
        size.setWidth(qMax(size.width(), metrics.horizontalAdvance(caption) + size.height()));
        return size;
    }

    void polish(QWidget* widget) override
    {
        QProxyStyle::polish(widget);
        // With WA_Hover the widget repaints as the mouse enters and leaves, so State_MouseOver
        // reaches drawControl.
        widget->setAttribute(Qt::WA_Hover);
    }
};

// The groove in the paper of the course pages, the thumb in their sand made darker.
class ScrollBarStyle : public QProxyStyle {
public:
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
        QPainter* painter, const QWidget* widget) const override
    {
        const auto* bar = qstyleoption_cast<const QStyleOptionSlider*>(option);
        if (control != CC_ScrollBar || !bar) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        painter->save();
        // Paper fill and a sand border inset half a pixel, so the one-pixel line falls on whole
        // pixels.
        painter->fillRect(bar->rect, palette::kPaper);
        painter->setPen(QPen(palette::kSand, 1));
        painter->drawRect(QRectF(bar->rect).adjusted(0.5, 0.5, -0.5, -0.5));
        // The arrows at the ends as the style draws them.
        QStyleOptionSlider arrows(*bar);
        // Only the arrow subcontrols go to the base style, so it draws neither its groove nor its
        // slider over the paper.
        arrows.subControls = bar->subControls & (SC_ScrollBarAddLine | SC_ScrollBarSubLine);
        QProxyStyle::drawComplexControl(control, &arrows, painter, widget);
        if (bar->subControls & SC_ScrollBarSlider) {
            const bool active = bar->activeSubControls & SC_ScrollBarSlider;
            // The thumb is deep teal while dragged, teal under the mouse, and otherwise sand
            // darkened to two thirds of its brightness.
            const QColor thumb = active && (bar->state & State_Sunken) ? palette::kDeepTeal
                : active && (bar->state & State_MouseOver)             ? palette::kTeal
                                                                       : palette::kSand.darker(150);
            // Inset by 2 pixels; a radius of half the shorter side rounds the ends fully.
            const QRectF place = QRectF(subControlRect(control, bar, SC_ScrollBarSlider, widget))
                                     .adjusted(2, 2, -2, -2);
            const double radius = qMin(place.width(), place.height()) / 2;
            painter->setRenderHint(QPainter::Antialiasing);
            painter->setPen(Qt::NoPen);
            painter->setBrush(thumb);
            painter->drawRoundedRect(place, radius, radius);
        }
        painter->restore();
    }
};

template <typename Style> QStyle* sharedStyle()
{
    // The QPointer clears itself if the application deletes the style, and a new one is then made
    // on the next call.
    static QPointer<Style> style;
    if (!style) {
        style = new Style;
        style->setParent(qApp);
    }
    return style;
}

QPalette lookPalette(QPalette palette)
{
    // Roles not listed keep their colours from the palette passed in.
    const std::pair<QPalette::ColorRole, QColor> colours[] = {
        {QPalette::Window, palette::kDawn},
        {QPalette::WindowText, palette::kDeepTeal},
        {QPalette::Base, palette::kPaper},
        {QPalette::AlternateBase, palette::kDawn},
        {QPalette::Text, palette::kDeepTeal},
        {QPalette::Button, palette::kTeal},
        {QPalette::ButtonText, Qt::white},
        {QPalette::Highlight, palette::kLeaf},
        {QPalette::HighlightedText, Qt::white},
        {QPalette::ToolTipBase, palette::kPaper},
        {QPalette::ToolTipText, palette::kDeepTeal},
        {QPalette::Mid, palette::kSand},
    };
    for (const auto& [role, colour] : colours) {
        palette.setColor(role, colour);
    }
    return palette;
}

// Draws the backdrop behind the window's controls and gives the buttons that come later the
// picture buttons' face.
class Look : public QObject {
public:
    // Parented to the window, so it goes when the window does; buttons already present are dressed
    // at once.
    explicit Look(QWidget* window) : QObject(window), window_(window) { dressButtons(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // QObject::eventFilter returns false, so the window still gets its paint event and draws
        // over this backdrop.
        if (watched == window_ && event->type() == QEvent::Paint) {
            QPainter painter(window_);
            artwork::paint(painter, window_->rect(), QStringLiteral("backdrop"));
        } else if (watched == window_ &&
            (event->type() == QEvent::Show || event->type() == QEvent::ChildPolished)) {
            dressButtons();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void dressButtons() const
    {
        for (QPushButton* button : window_->findChildren<QPushButton*>()) {
            // The style is set only where it differs, so buttons already dressed are not
            // repolished on every event.
            if (button->style() != sharedStyle<PictureButtonStyle>()) {
                button->setStyle(sharedStyle<PictureButtonStyle>());
            }
        }
    }

    QWidget* window_;
};

} // namespace

namespace programLook {

void dress(QWidget* window)
{
    // Built from the window's current palette, so only the program's roles change.
    window->setPalette(lookPalette(window->palette()));
    window->setFont(interfaceFont());
    window->installEventFilter(new Look(window));
}

void dressScrollBars(QAbstractScrollArea* area)
{
    // Both bars get the style, whether they are showing now or not.
    for (QScrollBar* bar : {area->horizontalScrollBar(), area->verticalScrollBar()}) {
        bar->setStyle(sharedStyle<ScrollBarStyle>());
    }
}

QFont headingFont()
{
    QFont font = interfaceFont();
    // Headings are 13-point bold; captions keep the interface font's 8 points.
    font.setPointSize(13);
    font.setBold(true);
    return font;
}

QFont captionFont()
{
    QFont font = interfaceFont();
    font.setBold(true);
    return font;
}

} // namespace programLook
