// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QAbstractSlider>
#include <QApplication>
#include <QBuffer>
#include <QDesignerComponents>
#include <QDesignerFormEditorInterface>
#include <QDesignerFormWindowCursorInterface>
#include <QDesignerFormWindowInterface>
#include <QDesignerFormWindowManagerInterface>
#include <QDesignerIntegration>
#include <QDesignerObjectInspectorInterface>
#include <QDesignerPropertyEditorInterface>
#include <QDesignerWidgetBoxInterface>
#include <QDesignerWidgetDataBaseInterface>
#include <QEnterEvent>
#include <QFile>
#include <QFileInfo>
#include <QMetaProperty>
#include <QMouseEvent>
#include <QSignalSpy>
#include <QTreeWidget>
#include <QUiLoader>
#include <QXmlStreamReader>
#include <memory>

namespace {

// Runs Qt Designer's form editor inside the test program and checks how the two wheel widgets
// behave in it. One editor serves the whole suite, while each test gets a new form read from the
// same .ui file, so its edits end with it. Tests change properties through the form's cursor, look
// at the property editor's tree or the saved XML, and often load that XML with QUiLoader to
// compare the running widget with the designed one. The widgets are reached through their
// meta-objects and property names alone. This list is compared in order, so it must follow the
// order in which the class declares its properties.
const QStringList kPublished{"orientation", "visible",     "enabled",    "bordercolor1", "bordercolor2",
                             "BGcolor",     "borderwidth", "notchwidth", "notchSpacing", "notchColor",
                             "position",    "maximum",     "pixelratio"};
// Holds just what the class itself declares. Inherited properties such as value and orientation
// belong to the groups of the base classes.
const QStringList kThumbWheelPublished{"pixelsPerStep",
                                       "borderWidth",
                                       "notchWidth",
                                       "notchSpacing",
                                       "backgroundColor",
                                       "bevelTopLeftColor",
                                       "bevelBottomRightColor",
                                       "notchColor",
                                       "wrapping",
                                       "mass",
                                       "springsBack",
                                       "restValue"};
// Kept in the same order as above, because the colour test collects names row by row and compares
// the whole list.
const QStringList kThumbWheelColors{"backgroundColor", "bevelTopLeftColor", "bevelBottomRightColor",
                                    "notchColor"};

// Where the build leaves the plugin, in the designer/ subfolder of the build tree's plugin folder.
QString PluginFolder() {
    // QUiLoader takes this folder itself, while Designer searches the designer/ subfolder of each
    // library path and so is given its parent.
    return QFileInfo(QStringLiteral(WHEEL_DESIGNER_PLUGIN)).absolutePath();
}

// Qt Designer's own editor, put together as the Designer application does, finding its plugins
// where QT_PLUGIN_PATH would point it: the build tree's plugin folder.
class DesignerEditor : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // Must come before the editor is made and its plugins are initialised, or the wheels would
        // not be found.
        QCoreApplication::addLibraryPath(QFileInfo(PluginFolder()).absolutePath());
        QDesignerComponents::initializeResources();
        core = QDesignerComponents::createFormEditor(nullptr);
        QDesignerComponents::initializePlugins(core);
        widgetBox = QDesignerComponents::createWidgetBox(core, nullptr);
        core->setWidgetBox(widgetBox);
        propertyEditor = QDesignerComponents::createPropertyEditor(core, nullptr);
        core->setPropertyEditor(propertyEditor);
        objectInspector = QDesignerComponents::createObjectInspector(core, nullptr);
        core->setObjectInspector(objectInspector);
        // Comes last because the integration connects itself to the tools the core already has.
        // Being a child of the core, it is deleted with it.
        integration = new QDesignerIntegration(core, core);
    }
    static void TearDownTestSuite() {
        // These three were made without a parent, so they are deleted by hand, and before the core
        // they were made for.
        delete objectInspector;
        delete propertyEditor;
        delete widgetBox;
        delete core;
    }

    void SetUp() override {
        // The form has no parent either, and TearDown deletes it.
        form = core->formWindowManager()->createFormWindow(nullptr);
        QFile file(QStringLiteral(WHEEL_TEST_DATA "/EveryProperty.ui"));
        // A fatal failure here keeps the test body from running, so the tests can use form, wheel
        // and thumbWheel without checking them.
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        ASSERT_TRUE(form->setContents(&file));
        core->formWindowManager()->setActiveFormWindow(form);
        wheel = form->mainContainer()->findChild<QWidget*>("wheel");
        ASSERT_NE(wheel, nullptr);
        thumbWheel = form->mainContainer()->findChild<QWidget*>("thumbWheel");
        ASSERT_NE(thumbWheel, nullptr);
    }
    void TearDown() override { delete form; }

    // The rows the property editor shows under the group of the class that declares them.
    static QList<const QTreeWidgetItem*> EditorItems(const QString& group) {
        // The tree is found by its type inside the property editor. Its top-level items are the
        // class groups, with the name in column 0 and the value in column 1. A missing tree or
        // group gives an empty list, which then fails the caller's comparison.
        const auto* tree = propertyEditor->findChild<QTreeWidget*>();
        if (tree == nullptr) return {};
        for (int i = 0; i < tree->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = tree->topLevelItem(i);
            if (item->text(0) != group) continue;
            QList<const QTreeWidgetItem*> rows;
            for (int j = 0; j < item->childCount(); ++j) rows << item->child(j);
            return rows;
        }
        return {};
    }
    static QStringList EditorRows(const QString& group) {
        QStringList rows;
        for (const QTreeWidgetItem* item : EditorItems(group)) rows << item->text(0);
        return rows;
    }

    // The names of the properties the saved form gives the widget.
    QStringList SavedProperties(const QString& widget) const {
        QXmlStreamReader reader(form->contents());
        QStringList names;
        int depth = 0;
        // The depth of the wanted widget's element while the reader is within it, otherwise -1.
        int inside = -1;
        while (!reader.atEnd()) {
            const QXmlStreamReader::TokenType token = reader.readNext();
            // The depth falls at end tags alone, after the comparison. A widget opened at depth 3
            // sets inside to 3, and the end tag met at depth 3 is the one that closes it.
            if (token == QXmlStreamReader::EndElement && depth-- == inside) inside = -1;
            if (token != QXmlStreamReader::StartElement) continue;
            ++depth;
            // With inside at 3, a property at depth 4 is the widget's own, while one at depth 5
            // belongs to something nested in it and is passed over.
            if (reader.name() == QLatin1String("widget") && reader.attributes().value("name") == widget)
                inside = depth;
            else if (inside >= 0 && depth == inside + 1 && reader.name() == QLatin1String("property"))
                names << reader.attributes().value("name").toString();
        }
        // Malformed XML also ends the loop, so without this check a cut-off list could pass for a
        // complete one.
        EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
        return names;
    }

    // The saved form read back by QUiLoader, as a running program reads it.
    std::unique_ptr<QWidget> LoadSavedForm() const {
        QUiLoader loader;
        // Leaves the build's folder as the one plugin path, so that an installed copy of the
        // plugin cannot be loaded in its place.
        loader.clearPluginPaths();
        loader.addPluginPath(PluginFolder());
        QBuffer saved;
        // The data has to be set before the buffer is opened, as an open QBuffer refuses it.
        saved.setData(form->contents().toUtf8());
        EXPECT_TRUE(saved.open(QIODevice::ReadOnly));
        // The caller owns the loaded widget. It is null when loading failed, so callers check it
        // before use.
        std::unique_ptr<QWidget> loaded(loader.load(&saved));
        EXPECT_NE(loaded, nullptr) << loader.errorString().toStdString();
        return loaded;
    }

    // Static because the suite shares one editor; set in SetUpTestSuite and dangling after
    // TearDownTestSuite.
    static inline QDesignerFormEditorInterface* core = nullptr;
    static inline QDesignerWidgetBoxInterface* widgetBox = nullptr;
    static inline QDesignerPropertyEditorInterface* propertyEditor = nullptr;
    static inline QDesignerObjectInspectorInterface* objectInspector = nullptr;
    static inline QDesignerIntegration* integration = nullptr;
    QDesignerFormWindowInterface* form = nullptr;
    // This and thumbWheel point into the form and go with it.
    QWidget* wheel = nullptr;
    QWidget* thumbWheel = nullptr;
};

TEST_F(DesignerEditor, WidgetBoxOffersBothWheels) {
    const struct {
        const char* name;
        const char* includeFile;
        const char* extends;
    } wheels[] = {{"TQuorRotationBtn", "quorRotationBtn.h", "QWidget"},
                  {"QuorThumbWheel", "quorthumbwheel.h", "QAbstractSlider"}};
    for (const auto& offered : wheels) {
        // One entry is added for each place the widget is offered, so the comparison below fails
        // on a missing wheel, a second offer and a wrong category alike.
        QStringList found;
        for (int c = 0; c < widgetBox->categoryCount(); ++c) {
            const QDesignerWidgetBoxInterface::Category category = widgetBox->category(c);
            for (int w = 0; w < category.widgetCount(); ++w)
                if (category.widget(w).name() == QLatin1String(offered.name)) found << category.name();
        }
        EXPECT_EQ(found, QStringList{"Input Widgets"}) << offered.name;
        const QDesignerWidgetDataBaseInterface* classes = core->widgetDataBase();
        const int index = classes->indexOfClassName(offered.name);
        // An unknown class gives -1, which must not reach item().
        ASSERT_GE(index, 0) << offered.name;
        EXPECT_EQ(classes->item(index)->includeFile(), QLatin1String(offered.includeFile)) << offered.name;
        EXPECT_EQ(classes->item(index)->extends(), QLatin1String(offered.extends)) << offered.name;
        EXPECT_TRUE(classes->item(index)->isCustom()) << offered.name;
    }
}

TEST_F(DesignerEditor, FormHoldsTheWheelInItsDesigningState) {
    EXPECT_EQ(wheel->metaObject()->className(), QByteArrayLiteral("TQuorRotationBtn"));
    // Signals are named by string, since the class is known here through its meta-object and not
    // through a header.
    QSignalSpy entered(wheel, SIGNAL(OnEnter(QObject*)));
    QSignalSpy left(wheel, SIGNAL(OnLeave(QObject*)));
    QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    QApplication::sendEvent(wheel, &enter);
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(wheel, &leave);
    // Lets anything the two events have queued run before the signals are counted.
    QCoreApplication::processEvents();
    EXPECT_EQ(entered.count(), 0);
    EXPECT_EQ(left.count(), 0);
}

// Presses the widget in its middle, drags it 40 pixels along and lets go; answers how many times
// it said it was pressed and changed its value.
std::pair<int, int> DragAlong(QWidget& widget) {
    QSignalSpy pressed(&widget, SIGNAL(sliderPressed()));
    QSignalSpy changed(&widget, SIGNAL(valueChanged(int)));
    // The drag runs to the right from the centre, so it goes along a wheel that lies on its side.
    const QPoint middle = widget.rect().center();
    const QPoint along = middle + QPoint(40, 0);
    const struct {
        QEvent::Type type;
        QPoint at;
        Qt::MouseButton button;
        Qt::MouseButtons held;
    } steps[] = {{QEvent::MouseButtonPress, middle, Qt::LeftButton, Qt::LeftButton},
                 {QEvent::MouseMove, along, Qt::NoButton, Qt::LeftButton},
                 {QEvent::MouseButtonRelease, along, Qt::LeftButton, Qt::NoButton}};
    // As in real mouse input, a move names no button of its own but reports the left one as held,
    // and the release no longer lists the button it lets go.
    for (const auto& step : steps) {
        QMouseEvent event(step.type, step.at, widget.mapToGlobal(step.at), step.button, step.held,
                          Qt::NoModifier);
        QApplication::sendEvent(&widget, &event);
    }
    QCoreApplication::processEvents();
    return {static_cast<int>(pressed.count()), static_cast<int>(changed.count())};
}

// The thumb wheel in a form turns only for the program that runs it: Designer takes the drag.
TEST_F(DesignerEditor, FormKeepsTheThumbWheelFromTurning) {
    // The value is compared as well as the signal counts, so a change made without a signal would
    // show too.
    const int value = thumbWheel->property("value").toInt();
    EXPECT_EQ(DragAlong(*thumbWheel), std::pair(0, 0));
    EXPECT_EQ(thumbWheel->property("value").toInt(), value);

    // The same drag on a running copy is the control: it shows that the zeros above come from the
    // form and not from a drag that could turn no wheel.
    const std::unique_ptr<QWidget> loaded = LoadSavedForm();
    ASSERT_NE(loaded, nullptr);
    QWidget* running = loaded->findChild<QWidget*>("thumbWheel");
    ASSERT_NE(running, nullptr);
    const std::pair<int, int> turned = DragAlong(*running);
    EXPECT_EQ(turned.first, 1) << "the same drag turns the wheel of a running program";
    // The number of changes is left open, since one drag may pass through several values.
    EXPECT_GT(turned.second, 0);
}

// Every published property has a row the editor can edit, in the order the class publishes them.
TEST_F(DesignerEditor, PropertyEditorListsThePublishedPropertiesInOrder) {
    // The form selects its main container once events run; the wheel is shown after that.
    QCoreApplication::processEvents();
    const struct {
        QWidget* wheel;
        const char* group;
        const QStringList& published;
    } wheels[] = {{wheel, "TQuorRotationBtn", kPublished},
                  {thumbWheel, "QuorThumbWheel", kThumbWheelPublished}};
    for (const auto& shown : wheels) {
        propertyEditor->setObject(shown.wheel);
        // Makes sure that the rows read next belong to this wheel and not to an object selected
        // earlier.
        ASSERT_EQ(propertyEditor->object(), shown.wheel);
        // Whole lists are compared, so an extra, missing or misplaced row fails.
        EXPECT_EQ(EditorRows(shown.group), shown.published) << shown.group;
    }
}

// A QColor row is Designer's colour editor: a swatch with the colour's name, opened into its channels.
TEST_F(DesignerEditor, ThumbWheelColoursHaveColourEditors) {
    // The form's own selection has to happen first here too, or it would take the thumb wheel's
    // place in the editor later.
    QCoreApplication::processEvents();
    propertyEditor->setObject(thumbWheel);
    QStringList edited;
    for (const QTreeWidgetItem* row : EditorItems("QuorThumbWheel")) {
        if (!kThumbWheelColors.contains(row->text(0))) continue;
        edited << row->text(0);
        const QColor color = thumbWheel->property(row->text(0).toLatin1()).value<QColor>();
        // Column 1 is the value column, where the swatch is drawn.
        EXPECT_FALSE(row->icon(1).isNull()) << row->text(0).toStdString() << ": a swatch";
        QStringList channels;
        for (int i = 0; i < row->childCount(); ++i) channels << row->child(i)->text(0);
        EXPECT_EQ(channels, (QStringList{"Red", "Green", "Blue", "Alpha"})) << row->text(0).toStdString();
        // With no channel rows the left side is -1, which no red value from 0 to 255 equals, so
        // the check fails instead of reading a null item.
        EXPECT_EQ(row->childCount() > 0 ? row->child(0)->text(1).toInt() : -1, color.red())
            << row->text(0).toStdString();
    }
    // Without this, an empty tree would pass, as the loop would have checked nothing.
    EXPECT_EQ(edited, kThumbWheelColors);
}

// Designer changes a property through its undo stack, as its property editor does, and saves the
// form; QUiLoader reads the saved form back into the same wheel.
TEST_F(DesignerEditor, EditedFormLoadsAtRunTimeAsDesigned) {
    form->cursor()->setWidgetProperty(wheel, "borderwidth", 1);
    // Flipping the lowest bit swaps 0 and 1, so the edit changes the orientation whichever one the
    // form file holds.
    form->cursor()->setWidgetProperty(wheel, "orientation",
                                      QVariant::fromValue(wheel->property("orientation").toInt() ^ 1));
    EXPECT_EQ(wheel->property("borderwidth").toInt(), 1);
    EXPECT_EQ(wheel->size(), QSize(30, 140)) << "turned upright";

    const std::unique_ptr<QWidget> loaded = LoadSavedForm();
    ASSERT_NE(loaded, nullptr);
    const QWidget* twin = loaded->findChild<QWidget*>("wheel");
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(twin->metaObject()->className(), QByteArrayLiteral("TQuorRotationBtn"));
    // Covers the properties left alone as well as the two edited, so an edit that disturbs another
    // value on its way through the file is noticed.
    for (const QString& name : kPublished)
        EXPECT_EQ(twin->property(name.toLatin1()), wheel->property(name.toLatin1())) << name.toStdString();
    // Turning the wheel affects its size, so a loader that turned it once more after setting the
    // geometry would be caught here.
    EXPECT_EQ(twin->geometry(), wheel->geometry());
}

TEST_F(DesignerEditor, EditedThumbWheelLoadsAtRunTimeAsDesigned) {
    const struct {
        const char* property;
        QVariant value;
    } edits[] = {{"orientation", static_cast<int>(Qt::Vertical)},
                 {"borderWidth", 1},
                 {"notchColor", QColor(Qt::darkGreen)},
                 {"backgroundColor", QColor(250, 240, 230)},
                 {"wrapping", false},
                 {"mass", 1.5},
                 {"value", 33}};
    // Each edit is read back at once, so a refused or altered value is reported under its own name
    // before the form is saved.
    for (const auto& edit : edits) {
        form->cursor()->setWidgetProperty(thumbWheel, edit.property, edit.value);
        QVariant now = thumbWheel->property(edit.property);
        // A property may read back as another type than it was set with, such as an enum for the
        // orientation's int. It is converted to the type of the edit first, and a failed
        // conversion fails the check.
        EXPECT_TRUE(now.convert(edit.value.metaType()) && now == edit.value) << edit.property;
    }

    const std::unique_ptr<QWidget> loaded = LoadSavedForm();
    ASSERT_NE(loaded, nullptr);
    const QWidget* twin = loaded->findChild<QWidget*>("thumbWheel");
    ASSERT_NE(twin, nullptr);
    EXPECT_EQ(twin->metaObject()->className(), QByteArrayLiteral("QuorThumbWheel"));
    const QMetaObject& meta = *twin->metaObject();
    // Starts at the first property QAbstractSlider declares, which leaves out those of QWidget and
    // QObject but takes in the slider's range and value and the thumb wheel's own. The geometry is
    // therefore compared separately.
    for (int i = QAbstractSlider::staticMetaObject.propertyOffset(); i < meta.propertyCount(); ++i)
        EXPECT_EQ(meta.property(i).read(twin), meta.property(i).read(thumbWheel)) << meta.property(i).name();
    EXPECT_EQ(twin->geometry(), thumbWheel->geometry());
}

// Designer's reset button gives a colour back to the palette, and the saved form leaves it out.
TEST_F(DesignerEditor, ResetThumbWheelColourFollowsThePaletteAgain) {
    const struct {
        const char* property;
        QPalette::ColorRole role;
    } colours[] = {{"backgroundColor", QPalette::Button}, {"notchColor", QPalette::ButtonText}};
    for (const auto& colour : colours) {
        // The colour must start out saved and different from the palette's, or the checks after
        // the reset would hold without any reset.
        ASSERT_TRUE(SavedProperties("thumbWheel").contains(QLatin1String(colour.property)))
            << colour.property;
        ASSERT_NE(thumbWheel->property(colour.property).value<QColor>(),
                  thumbWheel->palette().color(colour.role))
            << "the form sets " << colour.property;
        form->cursor()->resetWidgetProperty(thumbWheel, colour.property);
        EXPECT_EQ(thumbWheel->property(colour.property).value<QColor>(),
                  thumbWheel->palette().color(colour.role))
            << colour.property;
        // If the property stayed in the file, loading would set the colour again and it would no
        // longer follow the palette.
        EXPECT_FALSE(SavedProperties("thumbWheel").contains(QLatin1String(colour.property)))
            << colour.property;
    }
}

// Designer's property editor takes any int; the thumb wheel keeps the nearest it allows, and the
// saved form holds that.
TEST_F(DesignerEditor, ThumbWheelHoldsTypedValuesToItsRanges) {
    const struct {
        const char* property;
        int typed;
        int stored;
    } cases[] = {{"pixelsPerStep", 0, 1},
                 {"pixelsPerStep", 5000, 1000},
                 {"borderWidth", -3, 0},
                 {"notchWidth", -1, 0},
                 {"notchSpacing", -1, 0}};
    for (const auto& tested : cases) {
        form->cursor()->setWidgetProperty(thumbWheel, tested.property, tested.typed);
        EXPECT_EQ(thumbWheel->property(tested.property).toInt(), tested.stored) << tested.property;
        // The form is saved and loaded after each edit, so the second pixelsPerStep case replaces
        // the first in the file instead of adding to it.
        const std::unique_ptr<QWidget> loaded = LoadSavedForm();
        ASSERT_NE(loaded, nullptr);
        const QWidget* twin = loaded->findChild<QWidget*>("thumbWheel");
        ASSERT_NE(twin, nullptr);
        EXPECT_EQ(twin->property(tested.property).toInt(), tested.stored) << tested.property;
    }
}

// Designer's property editor takes any int; the wheel keeps the nearest byte. The saved form marks
// the byte properties for setting by name, which is how uic's code then holds them to their range.
TEST_F(DesignerEditor, ValuesBeyondAByteStoreTheNearestEnd) {
    struct Case {
        const char* property;
        int typed;
        int stored;
    };
    // The values tell holding from wrapping: cut to eight bits, 300 would become 44, 256 would
    // become 0, and -5 would become 251. The cases share one form, and maximum is raised to 255
    // before position is tried, so no smaller maximum is in force by then.
    for (const Case& tested :
         {Case{"notchwidth", 300, 255}, Case{"notchSpacing", -5, 0}, Case{"maximum", 300, 255},
          Case{"position", 256, 255}, Case{"pixelratio", -1, 0}}) {
        form->cursor()->setWidgetProperty(wheel, tested.property, tested.typed);
        EXPECT_EQ(wheel->property(tested.property).toInt(), tested.stored) << tested.property;
        // The text is matched literally, so the attribute has to stand in the property's opening
        // tag, right after the name.
        EXPECT_TRUE(form->contents().contains(
            QStringLiteral(R"(<property name="%1" stdset="0">)").arg(QLatin1String(tested.property))))
            << tested.property;
    }
}

}  // namespace
