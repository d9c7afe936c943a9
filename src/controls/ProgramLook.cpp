#include "controls/ProgramLook.h"

#include <utility>

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleOptionButton>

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
        if (element != CE_PushButton || !button) {
            QProxyStyle::drawControl(element, option, painter, widget);
            return;
        }
        const State state = button->state;
        QString caption = button->text;
        caption.remove(QLatin1Char('&'));
        painter->save();
        if (!(state & State_Enabled)) {
            painter->setOpacity(0.45);
        }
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
        widget->setAttribute(Qt::WA_Hover);
    }
};

QStyle* pictureButtonStyle()
{
    static QPointer<PictureButtonStyle> style;
    if (!style) {
        style = new PictureButtonStyle;
        style->setParent(qApp);
    }
    return style;
}

QPalette lookPalette(QPalette palette)
{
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
    explicit Look(QWidget* window) : QObject(window), window_(window) { dressButtons(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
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
            if (button->style() != pictureButtonStyle()) {
                button->setStyle(pictureButtonStyle());
            }
        }
    }

    QWidget* window_;
};

} // namespace

namespace programLook {

void dress(QWidget* window)
{
    window->setPalette(lookPalette(window->palette()));
    window->setFont(interfaceFont());
    window->installEventFilter(new Look(window));
}

QFont headingFont()
{
    QFont font = interfaceFont();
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
