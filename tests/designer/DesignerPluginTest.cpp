// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QApplication>
#include <QBuffer>
#include <QDesignerFormEditorInterface>
#include <QEnterEvent>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QJsonObject>
#include <QMetaEnum>
#include <QMetaProperty>
#include <QPluginLoader>
#include <QSignalSpy>
#include <QUiLoader>
#include <QXmlStreamReader>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>
#include <memory>

#include "controls/quorRotationBtn.h"
#include "tests/support/ScreenProbe.h"

using namespace ClassLib;

namespace {

// The plugin as the build leaves it, in the designer/ subfolder of the build tree's plugin folder.
const QString kPluginFile = QStringLiteral(WHEEL_DESIGNER_PLUGIN);
const QString kPluginFolder = QFileInfo(kPluginFile).absolutePath();

// The plugin and this test share the wheel's library, so the plugin's wheels are the test's wheels.
bool IsWheel(QObject* object) {
    return qobject_cast<TQuorRotationBtn*>(object) != nullptr;
}

QDesignerCustomWidgetInterface* LoadedPlugin() {
    static QPluginLoader loader(kPluginFile);
    if (!loader.load()) {
        ADD_FAILURE() << loader.errorString().toStdString();
        return nullptr;
    }
    return qobject_cast<QDesignerCustomWidgetInterface*>(loader.instance());
}

// Counts OnEnter and OnLeave after the pointer enters and leaves the widget once.
std::pair<int, int> EnterAndLeave(QWidget& wheel) {
    QSignalSpy entered(&wheel, SIGNAL(OnEnter(QObject*)));
    QSignalSpy left(&wheel, SIGNAL(OnLeave(QObject*)));
    EXPECT_TRUE(entered.isValid() && left.isValid());
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&wheel, &enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&wheel, &leave);
    QCoreApplication::processEvents();
    return {static_cast<int>(entered.count()), static_cast<int>(left.count())};
}

TEST(DesignerPlugin, LoadsFromTheBuildTreeAsACustomWidget) {
    QPluginLoader loader(kPluginFile);
    EXPECT_EQ(loader.metaData().value("IID").toString(),
              QStringLiteral("org.qt-project.Qt.QDesignerCustomWidgetInterface"));
    QDesignerCustomWidgetInterface* plugin = LoadedPlugin();
    ASSERT_NE(plugin, nullptr);
    EXPECT_EQ(plugin->name(), QStringLiteral("TQuorRotationBtn"));
    EXPECT_EQ(plugin->includeFile(), QStringLiteral("quorRotationBtn.h"));
    EXPECT_FALSE(plugin->group().isEmpty());
    EXPECT_FALSE(plugin->toolTip().isEmpty());
    EXPECT_FALSE(plugin->whatsThis().isEmpty());
    EXPECT_FALSE(plugin->isContainer());
}

TEST(DesignerPlugin, IconShowsTheWheelsFace) {
    QDesignerCustomWidgetInterface* plugin = LoadedPlugin();
    ASSERT_NE(plugin, nullptr);
    const QImage icon = plugin->icon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(icon.isNull());
    int ribs = 0;
    int face = 0;
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x) {
            ribs += icon.pixel(x, y) == qRgb(0, 0, 0);
            face += icon.pixel(x, y) == qRgb(0xC0, 0xC0, 0xC0);
        }
    EXPECT_GT(ribs, 0) << "black ribs";
    EXPECT_GT(face, 0) << "on a silver face";
}

// Designer's widget box places a new wheel from this XML, which QUiLoader reads just as well.
TEST(DesignerPlugin, DomXmlIsAnUprightWheelOfTheDefaultSize) {
    QDesignerCustomWidgetInterface* plugin = LoadedPlugin();
    ASSERT_NE(plugin, nullptr);
    const QString xml = plugin->domXml();

    QXmlStreamReader reader(xml);
    QStringList widgetClasses;
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("widget"))
            widgetClasses << reader.attributes().value("class").toString();
    ASSERT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    EXPECT_EQ(widgetClasses, QStringList{plugin->name()});

    QUiLoader loader;
    loader.clearPluginPaths();
    loader.addPluginPath(kPluginFolder);
    QBuffer file;
    file.setData(xml.toUtf8());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const std::unique_ptr<QWidget> wheel(loader.load(&file));
    ASSERT_TRUE(IsWheel(wheel.get())) << loader.errorString().toStdString();
    EXPECT_EQ(wheel->size(), TQuorRotationBtn().size()) << "a new wheel in Designer has the class's size";
    EXPECT_EQ(wheel->property("orientation").toInt(), TQuorRotationBtn::orVertical);
}

// Designer initializes its plugins with its core before it creates a widget; QUiLoader, creating
// wheels for a running program, never does.
TEST(DesignerPlugin, WheelsMadeForDesignerIgnoreThePointer) {
    QDesignerCustomWidgetInterface* plugin = LoadedPlugin();
    ASSERT_NE(plugin, nullptr);
    ASSERT_FALSE(plugin->isInitialized());
    const std::unique_ptr<QWidget> running(plugin->createWidget(nullptr));
    ASSERT_TRUE(IsWheel(running.get()));
    EXPECT_EQ(EnterAndLeave(*running), std::pair(1, 1)) << "a running program hears the pointer";

    QDesignerFormEditorInterface core;
    plugin->initialize(&core);
    EXPECT_TRUE(plugin->isInitialized());
    const std::unique_ptr<QWidget> designed(plugin->createWidget(nullptr));
    ASSERT_TRUE(IsWheel(designed.get()));
    EXPECT_EQ(EnterAndLeave(*designed), std::pair(0, 0)) << "the wheel in a form being designed does not";
    EXPECT_EQ(EnterAndLeave(*running), std::pair(1, 1));
}

// EveryProperty.ui sets each published property away from its default.
class DesignedForm : public ::testing::Test {
  protected:
    static std::unique_ptr<QWidget> Load(const QStringList& pluginPaths) {
        QUiLoader loader;
        loader.clearPluginPaths();
        for (const QString& path : pluginPaths) loader.addPluginPath(path);
        QFile file(QStringLiteral(WHEEL_TEST_DATA "/EveryProperty.ui"));
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        std::unique_ptr<QWidget> form(loader.load(&file));
        EXPECT_NE(form, nullptr) << loader.errorString().toStdString();
        return form;
    }

    // The same wheel, set up through its setters in the order the file gives the properties.
    static void SetUpLikeTheFile(TQuorRotationBtn& wheel) {
        wheel.SetBounds(12, 8, 30, 140);
        wheel.setOrientation(TQuorRotationBtn::orHorizontal);
        wheel.setVisible(false);
        wheel.setEnabled(false);
        wheel.setBordercolor1(0x008000);
        wheel.setBordercolor2(0x800000);
        wheel.setBGcolor(clBtnFace);
        wheel.setBorderwidth(3);
        wheel.setNotchwidth(2);
        wheel.setNotchSpacing(4);
        wheel.setNotchColor(clRed);
        wheel.setPosition(30);
        wheel.setMaximum(40);
        wheel.setPixelratio(3);
    }

    static QImage Face(QWidget& wheel) {
        return wheel.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
};

TEST_F(DesignedForm, WithoutThePluginPathTheWheelIsNotCreated) {
    const std::unique_ptr<QWidget> form = Load({});
    ASSERT_NE(form, nullptr);
    QWidget* standIn = form->findChild<QWidget*>("wheel");
    EXPECT_FALSE(IsWheel(standIn)) << "QUiLoader knows the wheel only from its plugin";
}

TEST_F(DesignedForm, SetsEveryPublishedProperty) {
    const std::unique_ptr<QWidget> form = Load({kPluginFolder});
    ASSERT_NE(form, nullptr);
    QWidget* wheel = form->findChild<QWidget*>("wheel");
    ASSERT_TRUE(IsWheel(wheel));

    const QMetaProperty orientation =
        wheel->metaObject()->property(wheel->metaObject()->indexOfProperty("orientation"));
    EXPECT_STREQ(orientation.enumerator().valueToKey(orientation.read(wheel).toInt()), "orHorizontal");
    EXPECT_EQ(wheel->geometry(), QRect(12, 8, 140, 30)) << "turned across, the stored size turns too";
    EXPECT_TRUE(wheel->isHidden());
    EXPECT_FALSE(wheel->isEnabled());
    const struct {
        const char* name;
        qulonglong value;
    } numbers[] = {
        {"bordercolor1", 0x008000}, {"bordercolor2", 0x800000}, {"BGcolor", clBtnFace},
        {"borderwidth", 3},         {"notchwidth", 2},          {"notchSpacing", 4},
        {"notchColor", clRed},      {"position", 30},           {"maximum", 40},
        {"pixelratio", 3},
    };
    for (const auto& number : numbers)
        EXPECT_EQ(wheel->property(number.name).toULongLong(), number.value) << number.name;

    TQuorRotationBtn twin;
    SetUpLikeTheFile(twin);
    EXPECT_EQ(Face(*wheel), Face(twin));
    TQuorRotationBtn plain;
    plain.SetBounds(0, 0, 140, 30);
    plain.setOrientation(TQuorRotationBtn::orHorizontal);
    EXPECT_NE(Face(plain), Face(twin)) << "the file's settings show on the face";
}

// Designer's property editor writes through the wheel's properties, and the form on screen shows
// each change at once.
TEST_F(DesignedForm, ChangingAPropertyRepaintsTheScreen) {
    const std::unique_ptr<QWidget> form = Load({kPluginFolder});
    ASSERT_NE(form, nullptr);
    QWidget* wheel = form->findChild<QWidget*>("wheel");
    ASSERT_TRUE(IsWheel(wheel));
    wheel->show();
    ASSERT_TRUE(ShowAndSettle(*form));
    TQuorRotationBtn twin;
    SetUpLikeTheFile(twin);
    ASSERT_EQ(OnScreen(*wheel), Face(twin));

    twin.setNotchColor(clWhite);
    ASSERT_TRUE(wheel->setProperty("notchColor", QVariant::fromValue(clWhite)));
    QApplication::processEvents();
    EXPECT_EQ(OnScreen(*wheel), Face(twin));

    twin.setPosition(7);
    ASSERT_TRUE(wheel->setProperty("position", 7));
    QApplication::processEvents();
    EXPECT_EQ(OnScreen(*wheel), Face(twin));
}

}  // namespace
