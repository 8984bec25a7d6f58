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
#include "widget/quorthumbwheel.h"

using namespace ClassLib;

namespace {

// The plugin as the build leaves it, in the designer/ subfolder of the build tree's plugin folder.
const QString kPluginFile = QStringLiteral(WHEEL_DESIGNER_PLUGIN);
// The folder is what QUiLoader takes as a plugin path, while QPluginLoader takes the file itself.
// It must be defined after kPluginFile, because globals in one source file are initialized in the
// order they are written.
const QString kPluginFolder = QFileInfo(kPluginFile).absolutePath();

// The plugin and this test share the wheels' library, so the plugin's wheels are the test's wheels.
template <typename Wheel>
bool Is(QObject* object) {
    // qobject_cast passes null through, so a failed load or a child that was not found simply
    // gives false and needs no separate check.
    return qobject_cast<Wheel*>(object) != nullptr;
}

// qRgb sets alpha to 255, so comparing the result with an ARGB32 pixel matches fully opaque pixels
// of exactly this colour.
QRgb Rgb(TColor color) {
    return qRgb(GetRValue(color), GetGValue(color), GetBValue(color));
}

// What the tests expect of each wheel the plugin offers.
struct OfferedWheel {
    QString name;
    QString includeFile;
    // An instance of Is for the wheel's class, which lets one parameterized test body check the
    // type without naming it.
    bool (*is)(QObject*);
    QSize newSize;  // a new wheel's size in Designer's form
    // Held as an int because the two wheels use different enums, TQuorRotationBtn's own and
    // Qt::Orientation.
    int upright;    // its orientation property's value when upright
    QRgb ribs;      // the colours of its icon's ribs and face
    QRgb face;
};

// Builds real widgets to read their defaults, so a QApplication must already exist when GoogleTest
// evaluates the parameters, which happens inside InitGoogleTest and not when the first test runs.
std::vector<OfferedWheel> OfferedWheels() {
    const QuorThumbWheel thumbWheel;
    return {
        {"TQuorRotationBtn", "quorRotationBtn.h", Is<TQuorRotationBtn>, TQuorRotationBtn().size(),
         TQuorRotationBtn::orVertical, Rgb(clBlack), Rgb(clSilver)},
        {"QuorThumbWheel", "quorthumbwheel.h", Is<QuorThumbWheel>, QSize(30, 120), Qt::Vertical,
         thumbWheel.notchColor().rgb(), thumbWheel.backgroundColor().rgb()},
    };
}

// Returns null after recording a failure, so callers must check the result before using it. The
// root object belongs to Qt's plugin loading, and repeated calls give the same one, so state set
// on a plugin in one test is still there in the next.
QDesignerCustomWidgetCollectionInterface* LoadedCollection() {
    static QPluginLoader loader(kPluginFile);
    if (!loader.load()) {
        ADD_FAILURE() << loader.errorString().toStdString();
        return nullptr;
    }
    return qobject_cast<QDesignerCustomWidgetCollectionInterface*>(loader.instance());
}

// Null means either that the collection did not load or that it offers no wheel of this name. The
// pointer is borrowed from the collection and must not be deleted.
QDesignerCustomWidgetInterface* LoadedPlugin(const QString& name) {
    QDesignerCustomWidgetCollectionInterface* collection = LoadedCollection();
    if (collection == nullptr) return nullptr;
    for (QDesignerCustomWidgetInterface* widget : collection->customWidgets())
        if (widget->name() == name) return widget;
    return nullptr;
}

// Counts OnEnter and OnLeave after the pointer enters and leaves the widget once.
std::pair<int, int> EnterAndLeave(QWidget& wheel) {
    // A plain QWidget has no such signals at compile time, so they are looked up by their text at
    // run time. A wrong signature would give a spy that counts 0, just what a wheel ignoring the
    // pointer gives, hence the validity check below.
    QSignalSpy entered(&wheel, SIGNAL(OnEnter(QObject*)));
    QSignalSpy left(&wheel, SIGNAL(OnLeave(QObject*)));
    EXPECT_TRUE(entered.isValid() && left.isValid());
    // The three points are the local, window and global positions. sendEvent delivers straight to
    // the widget, so it needs neither to be shown nor to lie under the real pointer.
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(&wheel, &enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&wheel, &leave);
    // Anything the wheel posted instead of handling directly is delivered before the counts are
    // read.
    QCoreApplication::processEvents();
    return {static_cast<int>(entered.count()), static_cast<int>(left.count())};
}

TEST(DesignerPlugin, LoadsFromTheBuildTreeAsACollectionOfBothWheels) {
    // The metadata is read from the file without loading the library, so a wrong interface ID
    // shows up separately from a failure to load.
    QPluginLoader loader(kPluginFile);
    EXPECT_EQ(loader.metaData().value("IID").toString(),
              QStringLiteral("org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface"));
    QDesignerCustomWidgetCollectionInterface* collection = LoadedCollection();
    ASSERT_NE(collection, nullptr);
    QStringList names;
    for (const QDesignerCustomWidgetInterface* widget : collection->customWidgets()) names << widget->name();
    // List equality also fixes the order in which the collection offers the wheels and rules out
    // extra ones.
    EXPECT_EQ(names, (QStringList{"TQuorRotationBtn", "QuorThumbWheel"}));
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in OfferedWheel's
// namespace. Failure messages then show the wheel's name.
void PrintTo(const OfferedWheel& wheel, std::ostream* out) {
    *out << wheel.name.toStdString();
}

class PluginWheel : public ::testing::TestWithParam<OfferedWheel> {};

TEST_P(PluginWheel, IsACustomWidgetInTheInputWidgets) {
    QDesignerCustomWidgetInterface* plugin = LoadedPlugin(GetParam().name);
    ASSERT_NE(plugin, nullptr);
    EXPECT_EQ(plugin->includeFile(), GetParam().includeFile);
    EXPECT_EQ(plugin->group(), QStringLiteral("Input Widgets"));
    EXPECT_FALSE(plugin->toolTip().isEmpty());
    EXPECT_FALSE(plugin->whatsThis().isEmpty());
    EXPECT_FALSE(plugin->isContainer());
}

TEST_P(PluginWheel, IconShowsTheWheelsFace) {
    QDesignerCustomWidgetInterface* plugin = LoadedPlugin(GetParam().name);
    ASSERT_NE(plugin, nullptr);
    // The fixed pixel format makes pixel() comparable with the expected colours whatever format
    // the pixmap has. A missing icon gives a null image, caught by the next assertion.
    const QImage icon = plugin->icon().pixmap(32, 32).toImage().convertToFormat(QImage::Format_ARGB32);
    ASSERT_FALSE(icon.isNull());
    // With equal colours the two counts would count the same pixels, and the test could not tell
    // ribs from face.
    ASSERT_NE(GetParam().ribs, GetParam().face);
    int ribs = 0;
    int face = 0;
    for (int y = 0; y < icon.height(); ++y)
        for (int x = 0; x < icon.width(); ++x) {
            // Each comparison adds 0 or 1. Blended edge pixels do not match, which is fine because
            // one exact pixel of each colour is enough.
            ribs += icon.pixel(x, y) == GetParam().ribs;
            face += icon.pixel(x, y) == GetParam().face;
        }
    EXPECT_GT(ribs, 0) << "ribs";
    EXPECT_GT(face, 0) << "on the face";
}

// Designer's widget box places a new wheel from this XML, which QUiLoader reads just as well.
TEST_P(PluginWheel, DomXmlIsAnUprightWheelOfTheDefaultSize) {
    QDesignerCustomWidgetInterface* plugin = LoadedPlugin(GetParam().name);
    ASSERT_NE(plugin, nullptr);
    const QString xml = plugin->domXml();

    QXmlStreamReader reader(xml);
    QStringList widgetClasses;
    // atEnd() also turns true on malformed XML, so the loop ends either way and the error has to
    // be checked afterwards.
    while (!reader.atEnd())
        if (reader.readNext() == QXmlStreamReader::StartElement && reader.name() == QLatin1String("widget"))
            widgetClasses << reader.attributes().value("class").toString();
    ASSERT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    // Exactly one widget element is allowed, and its class must equal the plugin's name.
    EXPECT_EQ(widgetClasses, QStringList{plugin->name()});

    QUiLoader loader;
    // Dropping the default paths keeps an installed copy of the plugin from being used in place of
    // the one just built.
    loader.clearPluginPaths();
    loader.addPluginPath(kPluginFolder);
    QBuffer file;
    file.setData(xml.toUtf8());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Loaded without a parent, the wheel belongs to the caller. A failed load gives null, which
    // fails the type check and prints the loader's error.
    const std::unique_ptr<QWidget> wheel(loader.load(&file));
    ASSERT_TRUE(GetParam().is(wheel.get())) << loader.errorString().toStdString();
    EXPECT_EQ(wheel->size(), GetParam().newSize);
    EXPECT_EQ(wheel->property("orientation").toInt(), GetParam().upright);
}

// The generator's results become the last part of each test's name, so they must be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(BothWheels, PluginWheel, ::testing::ValuesIn(OfferedWheels()),
                         [](const auto& wheel) { return wheel.param.name.toStdString(); });

// Designer initializes its plugins with its core before it creates a widget; QUiLoader, creating
// wheels for a running program, never does.
TEST(DesignerPlugin, WheelsMadeForDesignerIgnoreThePointer) {
    QDesignerCustomWidgetInterface* plugin = LoadedPlugin("TQuorRotationBtn");
    ASSERT_NE(plugin, nullptr);
    // All tests in the process share one plugin object and nothing here resets it, so no earlier
    // test may initialize it.
    ASSERT_FALSE(plugin->isInitialized());
    const std::unique_ptr<QWidget> running(plugin->createWidget(nullptr));
    ASSERT_TRUE(Is<TQuorRotationBtn>(running.get()));
    EXPECT_EQ(EnterAndLeave(*running), std::pair(1, 1)) << "a running program hears the pointer";

    QDesignerFormEditorInterface core;
    plugin->initialize(&core);
    EXPECT_TRUE(plugin->isInitialized());
    // The same call as for the running wheel, with only initialize() in between, so any difference
    // in behaviour comes from that.
    const std::unique_ptr<QWidget> designed(plugin->createWidget(nullptr));
    ASSERT_TRUE(Is<TQuorRotationBtn>(designed.get()));
    EXPECT_EQ(EnterAndLeave(*designed), std::pair(0, 0)) << "the wheel in a form being designed does not";
    // The earlier wheel still hears the pointer: initializing the plugin affects wheels created
    // afterwards, not those that already exist.
    EXPECT_EQ(EnterAndLeave(*running), std::pair(1, 1));
}

// EveryProperty.ui sets each published property of both wheels away from its default.
class DesignedForm : public ::testing::Test {
  protected:
    // The ASSERT macros need a function returning void, so failures are recorded with EXPECT and
    // the result may be null; each test asserts on it. An empty path list leaves the loader with
    // no plugin folder at all.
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

    // The same wheels, set up through their setters in the order the file gives the properties.
    static void SetUpLikeTheFile(TQuorRotationBtn& wheel) {
        // The size goes in upright, 30 wide and 140 high, and the next call turns it. The test of
        // this wheel's properties expects 140 by 30 at the same corner, so these two steps must
        // keep their order.
        wheel.SetBounds(12, 8, 30, 140);
        wheel.setOrientation(TQuorRotationBtn::orHorizontal);
        wheel.setVisible(false);
        wheel.setEnabled(false);
        // TColor holds red in its lowest byte, as Rgb() reads it, so 0x008000 is green 128 and
        // 0x800000 below is blue 128, not red.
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
    static void SetUpLikeTheFile(QuorThumbWheel& wheel) {
        wheel.setGeometry(40, 44, 120, 30);
        // QAbstractSlider clamps a value to its range, so the limits come before setValue. With
        // the minimum still at 0, the -20 would be stored as 0.
        wheel.setMinimum(-50);
        wheel.setMaximum(50);
        wheel.setSingleStep(2);
        wheel.setPageStep(5);
        wheel.setValue(-20);
        wheel.setOrientation(Qt::Horizontal);
        wheel.setInvertedControls(true);
        wheel.setPixelsPerStep(7);
        wheel.setBorderWidth(3);
        wheel.setNotchWidth(2);
        wheel.setNotchSpacing(4);
        wheel.setBackgroundColor(QColor(32, 64, 128));
        wheel.setBevelTopLeftColor(QColor(240, 240, 200));
        wheel.setBevelBottomRightColor(QColor(16, 16, 48));
        wheel.setNotchColor(QColor(255, 128, 0));
        wheel.setWrapping(true);
        wheel.setMass(0.25);
        wheel.setSpringsBack(true);
        wheel.setRestValue(10);
    }

    // grab() renders a widget even when it is hidden or was never shown, which the twins rely on.
    // RGB32 has no alpha, so images compare by colour alone.
    static QImage Face(QWidget& wheel) {
        return wheel.grab().toImage().convertToFormat(QImage::Format_RGB32);
    }
};

TEST_F(DesignedForm, WithoutThePluginPathNoWheelIsCreated) {
    const std::unique_ptr<QWidget> form = Load({});
    ASSERT_NE(form, nullptr);
    EXPECT_FALSE(Is<TQuorRotationBtn>(form->findChild<QWidget*>("wheel")))
        << "QUiLoader knows the wheels only from their plugin";
    EXPECT_FALSE(Is<QuorThumbWheel>(form->findChild<QWidget*>("thumbWheel")));
}

TEST_F(DesignedForm, SetsEveryPublishedPropertyOfTheClassLibraryWheel) {
    const std::unique_ptr<QWidget> form = Load({kPluginFolder});
    ASSERT_NE(form, nullptr);
    QWidget* wheel = form->findChild<QWidget*>("wheel");
    ASSERT_TRUE(Is<TQuorRotationBtn>(wheel));

    const QMetaProperty orientation =
        wheel->metaObject()->property(wheel->metaObject()->indexOfProperty("orientation"));
    // Comparing the key and not the number also checks that the enum is registered with the
    // meta-object under this name.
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
    // A property the wheel lacks would read as 0 and so fail against numbers such as 3 or 40.
    for (const auto& number : numbers)
        EXPECT_EQ(wheel->property(number.name).toULongLong(), number.value) << number.name;

    TQuorRotationBtn twin;
    SetUpLikeTheFile(twin);
    EXPECT_EQ(Face(*wheel), Face(twin));
    // A default wheel must look different from the twin, or the match above would prove nothing
    // about the settings being drawn.
    TQuorRotationBtn plain;
    plain.SetBounds(0, 0, 140, 30);
    plain.setOrientation(TQuorRotationBtn::orHorizontal);
    EXPECT_NE(Face(plain), Face(twin)) << "the file's settings show on the face";
}

TEST_F(DesignedForm, SetsEveryPublishedPropertyOfTheThumbWheel) {
    const std::unique_ptr<QWidget> form = Load({kPluginFolder});
    ASSERT_NE(form, nullptr);
    auto* wheel = qobject_cast<QuorThumbWheel*>(form->findChild<QWidget*>("thumbWheel"));
    ASSERT_NE(wheel, nullptr);

    QuorThumbWheel twin;
    SetUpLikeTheFile(twin);
    const QMetaObject& meta = QuorThumbWheel::staticMetaObject;
    // Starting at QAbstractSlider's first property skips those of QObject and QWidget, such as the
    // object name, in which the loaded wheel and its twin may rightly differ.
    for (int i = QAbstractSlider::staticMetaObject.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        if (!property.isDesignable()) continue;
        EXPECT_EQ(property.read(wheel), property.read(&twin)) << property.name();
    }
    const QuorThumbWheel plain;
    // This loop covers just the properties QuorThumbWheel declares itself. A newly added one fails
    // here until SetUpLikeTheFile changes it, and the loop above then requires the same value in
    // the .ui file.
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i)
        EXPECT_NE(meta.property(i).read(&twin), meta.property(i).read(&plain))
            << meta.property(i).name() << " is set away from its default";

    EXPECT_EQ(Face(*wheel), Face(twin));
    QuorThumbWheel across(Qt::Horizontal);
    across.resize(120, 30);
    EXPECT_NE(Face(across), Face(twin)) << "the file's settings show on the face";
}

// Designer's property editor writes through the wheels' properties, and the form on screen shows
// each change at once.
TEST_F(DesignedForm, ChangingAPropertyRepaintsTheScreen) {
    const std::unique_ptr<QWidget> form = Load({kPluginFolder});
    ASSERT_NE(form, nullptr);
    QWidget* wheel = form->findChild<QWidget*>("wheel");
    ASSERT_TRUE(Is<TQuorRotationBtn>(wheel));
    auto* thumbWheel = qobject_cast<QuorThumbWheel*>(form->findChild<QWidget*>("thumbWheel"));
    ASSERT_NE(thumbWheel, nullptr);
    // The file hides this wheel, and showing a parent does not show a child that was hidden
    // explicitly.
    wheel->show();
    ASSERT_TRUE(ShowAndSettle(*form));
    // The thumb wheel takes the window's focus as it opens; its twin, never shown, has none.
    ASSERT_TRUE(thumbWheel->hasFocus());
    thumbWheel->clearFocus();
    QApplication::processEvents();
    TQuorRotationBtn twin;
    SetUpLikeTheFile(twin);
    // Screen and twin must agree before anything changes, so that a later mismatch can only come
    // from the property change.
    ASSERT_EQ(OnScreen(*wheel), Face(twin));
    QuorThumbWheel thumbTwin;
    SetUpLikeTheFile(thumbTwin);
    ASSERT_EQ(OnScreen(*thumbWheel), Face(thumbTwin));

    twin.setNotchColor(clWhite);
    // setProperty returns false for an undeclared property or a value that does not convert, so
    // the assertion separates a failed write from a missing repaint.
    ASSERT_TRUE(wheel->setProperty("notchColor", QVariant::fromValue(clWhite)));
    thumbTwin.setNotchColor(Qt::white);
    ASSERT_TRUE(thumbWheel->setProperty("notchColor", QColor(Qt::white)));
    // The test requests no repaint itself; the property's setter has to schedule one, which runs
    // here.
    QApplication::processEvents();
    EXPECT_EQ(OnScreen(*wheel), Face(twin));
    EXPECT_EQ(OnScreen(*thumbWheel), Face(thumbTwin));

    // A second round on top of the white notches. The 7 lies within both ranges, up to 40 and from
    // -50 to 50, so neither wheel clamps it, and it differs from the 30 and -20 set before.
    twin.setPosition(7);
    ASSERT_TRUE(wheel->setProperty("position", 7));
    thumbTwin.setValue(7);
    ASSERT_TRUE(thumbWheel->setProperty("value", 7));
    QApplication::processEvents();
    EXPECT_EQ(OnScreen(*wheel), Face(twin));
    EXPECT_EQ(OnScreen(*thumbWheel), Face(thumbTwin));
}

}  // namespace
