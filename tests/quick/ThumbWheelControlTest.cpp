// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

// ThumbWheel as a Qt Quick control, beside Qt's own Slider in the same scene and through the same
// events: the palette of its style and place, the disabled look, a mirrored layout, a scrolling
// view, a drag without `live`, and the API every control has. CTest runs the palette rows once
// under each style Debian ships, in its light and its dark theme where it has both.
#include <gtest/gtest.h>

#include <QFont>
#include <QImage>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlFileSelector>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QSignalSpy>
#include <QWheelEvent>
#include <QtTest/QTest>
#include <memory>

#include "tests/quick/QuickScene.h"

namespace {

// A window made from QML with QtQuick.Controls, whose items the test finds by their object names.
class ControlScene {
  public:
    // The style's file selector, as QQmlApplicationEngine has it, chooses the style's own files.
    explicit ControlScene(const QByteArray& body) : selector(&engine) {
        UseLinkedQuorRotationBtn(engine);
        QQmlComponent component(&engine);
        component.setData(
            "import QtQuick\nimport QtQuick.Controls\nimport QuorRotationBtn\n"
            "ApplicationWindow {\nwidth: 400; height: 300\n" +
                body + "\n}",
            QUrl("qrc:/controls.qml"));
        root.reset(component.create());
        window = qobject_cast<QQuickWindow*>(root.get());
        if (!window) qFatal("%s", qPrintable(component.errorString()));
    }

    bool Show() {
        window->show();
        window->requestActivate();
        return QTest::qWaitForWindowActive(window);
    }
    QQuickItem* Item(const char* name) const {
        auto* item = root->findChild<QQuickItem*>(name);
        if (!item) ADD_FAILURE() << "no item " << name;
        return item;
    }
    // A point in an item's own coordinates, on the window.
    QPoint At(QQuickItem* item, QPointF point) const { return item->mapToScene(point).toPoint(); }
    // The colours of an item's pixels as the window shows them.
    QSet<QRgb> Colours(QQuickItem* item) const {
        const QImage image = window->grabWindow().convertToFormat(QImage::Format_RGB32);
        const qreal ratio = window->effectiveDevicePixelRatio();
        const QRect box = item->mapRectToScene(QRectF(0, 0, item->width(), item->height())).toRect();
        QSet<QRgb> colours;
        for (int y = box.top() * ratio; y < (box.bottom() + 1) * ratio; ++y)
            for (int x = box.left() * ratio; x < (box.right() + 1) * ratio; ++x)
                colours.insert(image.pixel(x, y));
        return colours;
    }

    QQmlEngine engine;
    QQmlFileSelector selector;
    std::unique_ptr<QObject> root;
    QQuickWindow* window = nullptr;
};

// The colour a control's palette gives a role in a colour group, read as QML reads it.
QRgb PaletteColour(QObject* control, const char* group, const char* role) {
    auto* palette = qvariant_cast<QObject*>(control->property("palette"));
    auto* colours = qvariant_cast<QObject*>(palette->property(group));
    return colours->property(role).value<QColor>().rgb();
}

// The four roles a wheel's face is drawn in, from a Slider's palette.
QSet<QRgb> FaceRoles(QObject* slider, const char* group) {
    QSet<QRgb> roles;
    for (const char* role : {"button", "shadow", "dark", "buttonText"})
        roles.insert(PaletteColour(slider, group, role));
    return roles;
}

// Each wheel sits beside a Slider that has the same place in the scene; a wheel with its own
// palette has a Slider with the same.
TEST(ThumbWheelControlTest, TheFaceIsDrawnInThePaletteOfItsStyleAndPlace) {
    ControlScene scene(R"(
        Row {
            ThumbWheel { objectName: "inWindow"; width: 30; height: 80 }
            Slider { objectName: "windowSlider"; orientation: Qt.Vertical; height: 80 }
            Pane {
                palette.button: "#123456"; palette.shadow: "#214365"; palette.dark: "#3a5a7a"
                palette.buttonText: "#c0d0e0"; palette.disabled.button: "#605040"
                palette.disabled.shadow: "#504030"; palette.disabled.dark: "#403020"
                palette.disabled.buttonText: "#302010"
                Row {
                    ThumbWheel { objectName: "inPane"; width: 30; height: 80 }
                    Slider { objectName: "paneSlider"; orientation: Qt.Vertical; height: 80 }
                    ThumbWheel { objectName: "disabledInPane"; width: 30; height: 80; enabled: false }
                    Slider { objectName: "disabledPaneSlider"; orientation: Qt.Vertical; height: 80; enabled: false }
                }
            }
            ThumbWheel { objectName: "own"; width: 30; height: 80; palette.button: "#804020" }
            Slider { objectName: "ownSlider"; orientation: Qt.Vertical; height: 80; palette.button: "#804020" }
            ThumbWheel { objectName: "disabled"; width: 30; height: 80; enabled: false }
            Slider { objectName: "disabledSlider"; orientation: Qt.Vertical; height: 80; enabled: false }
        })");
    ASSERT_TRUE(scene.Show());
    // Material and Universal draw their controls in colours of their own, whatever a Pane's palette
    // says; the wheel takes theirs, as its own palette has them.
    const QByteArray style = qgetenv("QT_QUICK_CONTROLS_STYLE");
    const bool styleColours = style == "Material" || style == "Universal";
    struct Row {
        const char *wheel, *slider, *group;
        bool inPane;
    };
    for (const Row& row :
         {Row{"inWindow", "windowSlider", "active", false}, Row{"inPane", "paneSlider", "active", true},
          Row{"own", "ownSlider", "active", false}, Row{"disabled", "disabledSlider", "disabled", false},
          Row{"disabledInPane", "disabledPaneSlider", "disabled", true}}) {
        if (styleColours && row.inPane) continue;
        SCOPED_TRACE(row.wheel);
        QQuickItem* wheel = scene.Item(row.wheel);
        QObject* slider = scene.Item(row.slider);
        ASSERT_TRUE(wheel && slider);
        QObject* colours = styleColours ? wheel : slider;
        EXPECT_EQ(scene.Colours(wheel), FaceRoles(colours, row.group));
        // The bevel's top left corner is the shadow, its bottom right the dark.
        const QImage image = scene.window->grabWindow().convertToFormat(QImage::Format_RGB32);
        const qreal ratio = scene.window->effectiveDevicePixelRatio();
        EXPECT_EQ(image.pixel(scene.At(wheel, {0, 0}) * ratio), PaletteColour(colours, row.group, "shadow"));
        EXPECT_EQ(image.pixel(scene.At(wheel, {29, 79}) * ratio), PaletteColour(colours, row.group, "dark"));
    }
    if (styleColours) {
        // The style's theme shows: a dark surface with light ribs in its dark theme, and the other
        // way round in its light one. The own palette's colour still wins.
        const bool dark = qgetenv(("QT_QUICK_CONTROLS_" + style.toUpper() + "_THEME").constData()) == "Dark";
        QObject* wheel = scene.Item("inWindow");
        EXPECT_EQ(QColor(PaletteColour(wheel, "active", "button")).lightness() < 128, dark);
        EXPECT_EQ(QColor(PaletteColour(wheel, "active", "buttonText")).lightness() < 128, !dark);
        EXPECT_EQ(PaletteColour(scene.Item("own"), "active", "button"), QColor("#804020").rgb());
    }
}

// Slider's rule: a mirrored horizontal control turns the other way for drags and Left and Right.
TEST(ThumbWheelControlTest, AMirroredLayoutTurnsAHorizontalWheelAsItTurnsASlider) {
    for (const bool mirrored : {false, true}) {
        SCOPED_TRACE(mirrored ? "mirrored" : "left to right");
        ControlScene scene(QByteArray("LayoutMirroring.enabled: ") + (mirrored ? "true" : "false") +
                           "\nLayoutMirroring.childrenInherit: true\n" + R"(
            Column {
                ThumbWheel { objectName: "wheel"; orientation: Qt.Horizontal; width: 200; height: 30; value: 20 }
                Slider { objectName: "slider"; width: 200; to: 100; stepSize: 1; value: 20 }
            })");
        ASSERT_TRUE(scene.Show());
        QQuickItem* wheel = scene.Item("wheel");
        QQuickItem* slider = scene.Item("slider");
        ASSERT_TRUE(wheel && slider);
        EXPECT_EQ(wheel->property("mirrored").toBool(), mirrored);
        EXPECT_EQ(slider->property("mirrored").toBool(), mirrored);
        // Each is taken where it shows its value: a slider jumps to the point pressed.
        auto drag = [&scene](QQuickItem* item, QPointF from) {
            QPoint at = scene.At(item, from);
            QTest::mousePress(scene.window, Qt::LeftButton, {}, at);
            const double taken = item->property("value").toDouble();
            for (int i = 0; i < 4; ++i) QTest::mouseMove(scene.window, at += QPoint(5, 0));
            QTest::mouseRelease(scene.window, Qt::LeftButton, {}, at);
            return item->property("value").toDouble() - taken;
        };
        const double handle =
            slider->property("leftPadding").toDouble() +
            slider->property("visualPosition").toDouble() * slider->property("availableWidth").toDouble();
        const double sliderTurn = drag(slider, {handle, slider->height() / 2});
        const double wheelTurn = drag(wheel, {100, 15});
        EXPECT_EQ(wheelTurn, mirrored ? -2 : 2);
        EXPECT_EQ(sliderTurn < 0, mirrored) << sliderTurn;
        EXPECT_NE(sliderTurn, 0);

        for (QQuickItem* item : {wheel, slider}) {
            item->setProperty("value", 20);
            item->forceActiveFocus();
            QTest::keyClick(scene.window, Qt::Key_Right);
            EXPECT_EQ(item->property("value").toDouble(), mirrored ? 19 : 21)
                << item->objectName().toStdString();
        }
    }
}

// In a Flickable the page scrolls over the control unless the control is set to take the scroll,
// as over a Slider: by default it is not.
TEST(ThumbWheelControlTest, AScrollingViewScrollsOverTheWheelUnlessItsWheelIsEnabled) {
    struct Row {
        const char* control;
        bool wheelEnabled;
    };
    for (const Row& row :
         {Row{"ThumbWheel", false}, Row{"Slider", false}, Row{"ThumbWheel", true}, Row{"Slider", true}}) {
        SCOPED_TRACE(std::string(row.control) + (row.wheelEnabled ? " with wheelEnabled" : ""));
        ControlScene scene(
            QByteArray(R"(
            Flickable {
                objectName: "page"; anchors.fill: parent; contentHeight: 3000
                )") +
            row.control +
            " { objectName: \"control\"; y: 100; width: 30; height: 120; orientation: Qt.Vertical;"
            " to: 100; value: 50; " +
            (row.wheelEnabled ? "wheelEnabled: true" : "") + " }\n}");
        ASSERT_TRUE(scene.Show());
        QQuickItem* page = scene.Item("page");
        QQuickItem* control = scene.Item("control");
        ASSERT_TRUE(page && control);
        EXPECT_EQ(control->property("wheelEnabled").toBool(), row.wheelEnabled);
        const QPointF at = control->mapToScene({15, 60});
        QWheelEvent scroll(at, scene.window->mapToGlobal(at), {0, -40}, {0, -120}, Qt::NoButton,
                           Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(scene.window, &scroll);
        QCoreApplication::processEvents();
        const bool turned = control->property("value").toDouble() != 50;
        EXPECT_EQ(turned, row.wheelEnabled);
        // The page's scroll may glide; it has begun at once.
        const bool scrolled = page->property("contentY").toDouble() != 0 || page->property("moving").toBool();
        EXPECT_EQ(scrolled, !row.wheelEnabled);
    }
}

// Without `live` the position follows the drag with moved(), the value waits for the release and
// takes the value at the position.
TEST(ThumbWheelControlTest, WithoutLiveThePositionFollowsTheDragAsASlidersDoes) {
    ControlScene scene(R"(
        Column {
            ThumbWheel { objectName: "ThumbWheel"; orientation: Qt.Horizontal; width: 200; height: 30; value: 20; live: false }
            Slider { objectName: "Slider"; width: 200; to: 100; stepSize: 1; value: 20; live: false }
        })");
    ASSERT_TRUE(scene.Show());
    for (const char* name : {"ThumbWheel", "Slider"}) {
        SCOPED_TRACE(name);
        QQuickItem* control = scene.Item(name);
        ASSERT_TRUE(control);
        QSignalSpy moved(control, SIGNAL(moved()));
        const double start = control->property("position").toDouble();
        const double handle =
            control->property("leftPadding").toDouble() +
            control->property("visualPosition").toDouble() * control->property("availableWidth").toDouble();
        QPoint at = scene.At(control, {handle, control->height() / 2});
        QTest::mousePress(scene.window, Qt::LeftButton, {}, at);
        for (int i = 0; i < 6; ++i) QTest::mouseMove(scene.window, at += QPoint(5, 0));
        EXPECT_EQ(control->property("value").toDouble(), 20);
        EXPECT_GT(moved.count(), 0);
        const double held = control->property("position").toDouble();
        EXPECT_DOUBLE_EQ(start, 0.2);
        EXPECT_GT(held, start);
        EXPECT_EQ(control->property("visualPosition").toDouble(), held);
        const int movedInDrag = moved.count();
        QTest::mouseRelease(scene.window, Qt::LeftButton, {}, at);
        double valueAt = 0;
        QMetaObject::invokeMethod(control, "valueAt", Q_RETURN_ARG(double, valueAt), Q_ARG(double, held));
        EXPECT_EQ(control->property("value").toDouble(), valueAt);
        EXPECT_GT(valueAt, 20);
        EXPECT_EQ(moved.count(), movedInDrag) << "the release moves nothing more";
    }
    // A vertical wheel reads its position from the top, as a vertical slider does.
    QQuickItem* wheel = scene.Item("ThumbWheel");
    wheel->setProperty("orientation", Qt::Vertical);
    EXPECT_DOUBLE_EQ(wheel->property("visualPosition").toDouble(),
                     1 - wheel->property("position").toDouble());
}

// What every control has: hovering, padding, a background, a focus policy, a focus shown only
// when the keyboard gave it (in the style's highlight), the font of its place, and valueAt().
TEST(ThumbWheelControlTest, TheControlApiWorksAsOnASlider) {
    ControlScene scene(R"(
        font.pixelSize: 21
        Column {
            spacing: 10
            ThumbWheel { objectName: "ThumbWheel"; width: 40; height: 120; hoverEnabled: true; padding: 4
                         background: Rectangle { color: "#00ff00" } }
            Slider { objectName: "Slider"; orientation: Qt.Vertical; height: 120; hoverEnabled: true; padding: 4
                     to: 100; stepSize: 1
                     background: Rectangle { color: "#00ff00" } }
        })");
    ASSERT_TRUE(scene.Show());
    for (const char* name : {"ThumbWheel", "Slider"}) {
        SCOPED_TRACE(name);
        QQuickItem* control = scene.Item(name);
        ASSERT_TRUE(control);
        EXPECT_EQ(control->property("font").value<QFont>().pixelSize(), 21);
        double valueAt = 0;
        QMetaObject::invokeMethod(control, "valueAt", Q_RETURN_ARG(double, valueAt), Q_ARG(double, 0.254));
        EXPECT_EQ(valueAt, 25);
        auto* background = qvariant_cast<QQuickItem*>(control->property("background"));
        ASSERT_NE(background, nullptr);
        EXPECT_EQ(background->size(), control->size());
        EXPECT_EQ(control->property("availableWidth").toDouble(), control->width() - 8);

        QTest::mouseMove(scene.window, {390, 290});
        EXPECT_FALSE(control->property("hovered").toBool());
        QTest::mouseMove(scene.window, scene.At(control, {10, 60}));
        EXPECT_TRUE(control->property("hovered").toBool());

        control->setProperty("focusPolicy", Qt::NoFocus);
        QTest::mouseClick(scene.window, Qt::LeftButton, {}, scene.At(control, {10, 60}));
        EXPECT_FALSE(control->hasActiveFocus());
        control->setProperty("focusPolicy", Qt::StrongFocus);
        QTest::mouseClick(scene.window, Qt::LeftButton, {}, scene.At(control, {10, 60}));
        EXPECT_TRUE(control->hasActiveFocus());
        EXPECT_FALSE(control->property("visualFocus").toBool());
        // From the other control, Tab comes back to this one, and the focus shows.
        scene.Item(name == std::string("Slider") ? "ThumbWheel" : "Slider")
            ->forceActiveFocus(Qt::MouseFocusReason);
        QTest::keyClick(scene.window, Qt::Key_Tab);
        EXPECT_TRUE(control->hasActiveFocus());
        EXPECT_TRUE(control->property("visualFocus").toBool());
    }
    QQuickItem* wheel = scene.Item("ThumbWheel");
    // The focus the keyboard gave shows in the highlight, where the face had none.
    scene.Item("Slider")->forceActiveFocus(Qt::MouseFocusReason);
    QTest::keyClick(scene.window, Qt::Key_Tab);
    ASSERT_TRUE(wheel->property("visualFocus").toBool());
    const QRgb highlight = PaletteColour(wheel, "active", "highlight");
    EXPECT_TRUE(scene.Colours(wheel).contains(highlight));
    scene.Item("Slider")->forceActiveFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    EXPECT_FALSE(scene.Colours(wheel).contains(highlight));
}

}  // namespace
