#include "controls/DesignTable.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "controls/OptionButton.h"
#include "controls/Picture.h"
#include "controls/ProgramLook.h"
#include "controls/Twips.h"

namespace {
// A row's words in the program's language, the screen's name being their context; a picture's
// artwork name is no text.
struct RowTexts {
    RowTexts(const ControlDesign& row, const QByteArray& screen)
        : text(row.kind == ControlDesign::Kind::Picture ? QString::fromUtf8(row.text)
                                                        : translated(screen, row.text)),
          toolTip(translated(screen, row.toolTip)),
          accessibleName(translated(screen, row.accessibleName))
    {
    }

    static QString translated(const QByteArray& screen, const char* text)
    {
        return *text ? QCoreApplication::translate(screen.constData(), text) : QString();
    }

    // What a screen reader announces: the name given for it, else the tooltip, else the caption.
    QString spoken() const
    {
        for (const QString& name : {accessibleName, toolTip, text}) {
            if (!name.isEmpty()) {
                return name;
            }
        }
        return QString();
    }

    QString text;
    QString toolTip;
    QString accessibleName;
};

// A screen reader names a combo box by its value and finds what it is for through the label
// that points at it; a combo box with no caption of its own gets an unseen one. The text field
// of an editable one holds the focus and is what the reader announces while a value is typed or
// kept (after a refused login, say): it bears the name itself.
void labelCombo(QComboBox* combo, const QString& name)
{
    auto* label = new QLabel(name, combo->parentWidget());
    label->setBuddy(combo);
    label->hide();
    if (QLineEdit* field = combo->lineEdit()) {
        field->setAccessibleName(name);
    }
}

QWidget* makeWidget(const ControlDesign& row, const QString& text, QWidget* parent)
{
    using Kind = ControlDesign::Kind;
    switch (row.kind) {
    case Kind::Picture:
        return new Picture(text, parent);
    case Kind::Label: {
        auto* label = new QLabel(text, parent);
        label->setWordWrap(true);
        label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        return label;
    }
    case Kind::TextBox: {
        auto* edit = new QLineEdit(parent);
        if (row.maxLength > 0) {
            edit->setMaxLength(row.maxLength);
        }
        if (row.password) {
            edit->setEchoMode(QLineEdit::Password);
            // "*" for each character, as the screens were designed, whatever the style's own.
            edit->setStyleSheet(QStringLiteral("lineedit-password-character: 42"));
        }
        return edit;
    }
    case Kind::ComboBox: {
        auto* combo = new QComboBox(parent);
        combo->setEditable(true);
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setEditText(text);
        programLook::dressScrollBars(combo->view());
        return combo;
    }
    case Kind::Option:
        return new OptionButton(text, parent);
    case Kind::Button:
        return new QPushButton(text, parent);
    case Kind::Frame:
        return new QGroupBox(text, parent);
    case Kind::Line: {
        auto* line = new QFrame(parent);
        line->setFrameShape(QFrame::HLine);
        return line;
    }
    case Kind::HoverPair:
        return new PictureButton(text, false, parent);
    }
    return new QWidget(parent);
}
} // namespace

DesignedControls::DesignedControls(QWidget* window, std::span<const ControlDesign> design,
    const DisplayMetrics& display, HoverPair::Hover hover)
    : screen_(window->objectName())
{
    const QByteArray context = screen_.toUtf8();
    for (const ControlDesign& row : design) {
        QWidget* parent = window;
        if (*row.container) {
            parent = widgets_.value(QString::fromUtf8(row.container), window);
        }
        const QRectF place(row.left, row.top, row.width, row.height);
        const RowTexts texts(row, context);
        QWidget* widget = makeWidget(row, texts.text, parent);
        widget->setObjectName(QString::fromUtf8(row.name));
        if (!texts.toolTip.isEmpty()) {
            widget->setToolTip(texts.toolTip);
        }
        widget->setAccessibleName(texts.spoken());
        if (row.kind == ControlDesign::Kind::ComboBox && !texts.accessibleName.isEmpty()) {
            labelCombo(static_cast<QComboBox*>(widget), texts.accessibleName);
        }
        twips::setGeometry(widget, place, display);
        widgets_.insert(widget->objectName(), widget);
        order_.append(widget);

        if (row.kind == ControlDesign::Kind::HoverPair) {
            auto* twin = new PictureButton(texts.text, true, parent);
            twin->setObjectName(QString::fromUtf8(row.twin));
            twin->setToolTip(widget->toolTip());
            twin->setAccessibleName(widget->accessibleName());
            twips::setGeometry(twin, place, display);
            widgets_.insert(twin->objectName(), twin);
            order_.append(twin);
            pairs_.append(new HoverPair(static_cast<PictureButton*>(widget), twin, hover, window));
        }
    }
    // The background picture Image1 lies under everything else and hides the twins.
    if (auto* background = get<Picture>(QStringLiteral("Image1"))) {
        background->lower();
        QObject::connect(background, &Picture::mouseMoved, window, [pairs = pairs_] {
            for (HoverPair* pair : pairs) {
                pair->reset();
            }
        });
    }
}

QWidget* DesignedControls::require(const char* name, const QMetaObject& type) const
{
    QWidget* found = widgets_.value(QString::fromLatin1(name));
    if (!found) {
        qFatal("%s: no control named %s (a %s)", qUtf8Printable(screen_), name, type.className());
    }
    if (!type.cast(found)) {
        qFatal("%s: the control %s is a %s, not a %s", qUtf8Printable(screen_), name,
            found->metaObject()->className(), type.className());
    }
    return found;
}

void DesignedControls::takeDesigned(ControlMembers& members) const
{
    for (DesignedMember* member : members.members_) {
        member->widget_ = require(member->name_, member->type_);
    }
}

HoverPair* DesignedControls::pairOf(const QWidget* picture) const
{
    for (HoverPair* pair : pairs_) {
        if (pair->normal() == picture || pair->twin() == picture) {
            return pair;
        }
    }
    return nullptr;
}

void DesignedControls::resetPairs() const
{
    for (HoverPair* pair : pairs_) {
        pair->reset();
    }
}
