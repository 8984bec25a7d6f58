// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include <QBoxLayout>
#include <QBuffer>
#include <QCoreApplication>
#include <QLabel>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QUiLoader>
#include <memory>
#include <vector>

#include "tests/controls/WheelHarness.h"
#include "tests/controls/WheelUiLoader.h"

using namespace ClassLib;

namespace {

// The notify signal a property binding listens to, found the way a binding finds it.
std::unique_ptr<QSignalSpy> SpyOnPositionNotify(TQuorRotationBtn& wheel) {
    const QMetaObject* meta = wheel.metaObject();
    const QMetaProperty position = meta->property(meta->indexOfProperty("position"));
    // This is an EXPECT because an ASSERT can't be used in a function that returns a value.
    EXPECT_TRUE(position.hasNotifySignal());
    return std::make_unique<QSignalSpy>(&wheel, position.notifySignal());
}

std::vector<int> NotifiedPositions(const QSignalSpy& spy) {
    std::vector<int> seen;
    // The notify signal carries the position as its first argument, while onChange carries it as
    // its second.
    for (const QList<QVariant>& arguments : spy) seen.push_back(arguments.at(0).toInt());
    return seen;
}

TEST_F(WheelTest, OrientationIsSetByItsName) {
    struct Case {
        const char* name;
        bool accepted;
        TQuorRotationBtn::Torientation result;
        QSize size;
    } const cases[] = {
        {"orHorizontal", true, TQuorRotationBtn::orHorizontal, {120, 30}},
        {"orVertical", true, TQuorRotationBtn::orVertical, {30, 120}},
        {"orHorizontal", true, TQuorRotationBtn::orHorizontal, {120, 30}},
        {"sideways", false, TQuorRotationBtn::orHorizontal, {120, 30}},
    };
    // The rows run in order on one wheel, so the refused name in the last row must leave the
    // orientation and size of the row before it.
    for (const Case& c : cases) {
        // The property system turns the text into the enum value by its key, and setProperty
        // returns false when no key matches.
        EXPECT_EQ(wheel->setProperty("orientation", QString::fromLatin1(c.name)), c.accepted) << c.name;
        EXPECT_EQ(wheel->orientation(), c.result) << c.name;
        EXPECT_EQ(wheel->size(), c.size) << c.name;
        EXPECT_EQ(wheel->property("orientation").value<TQuorRotationBtn::Torientation>(), c.result) << c.name;
    }
    EXPECT_EQ(TQuorRotationBtn::orVertical, 1) << "stored layouts keep the numbers they were written with";
}

TEST_F(WheelTest, PositionIsAnnouncedOnEveryChangeAndOnlyThen) {
    QSignalSpy changes(wheel, &TQuorRotationBtn::onChange);
    wheel->setPixelratio(4);
    // The spy starts after the ratio is set, so the list holds only what the calls below announce.
    auto notified = SpyOnPositionNotify(*wheel);

    wheel->setPosition(7);
    wheel->setPosition(7);
    // Raising the maximum to 20 leaves position 7 alone, and so does the new ratio; lowering the
    // maximum to 5 then announces 5.
    wheel->setMaximum(20);
    wheel->setPixelratio(3);
    wheel->setMaximum(5);
    wheel->setMaximum(5);
    wheel->setPosition(0);
    EXPECT_EQ(NotifiedPositions(*notified), (std::vector<int>{7, 5, 0}))
        << "the setter and a lowered maximum announce; repeating a value does not";
    EXPECT_EQ(changes.count(), 0) << "onChange stays the user's";

    notified->clear();
    Press();
    // At ratio 3 the seven moves cover pixels 1 to 7, so the position becomes 1 at pixel 3 and 2
    // at pixel 6. Going back four pixels ends at 3, and the position falls to 1 on the way, at
    // pixel 5. That makes three announcements for eleven moves.
    Turn(7);
    Turn(-4);
    Release();
    EXPECT_EQ(NotifiedPositions(*notified), (std::vector<int>{1, 2, 1}));
    ASSERT_EQ(changes.count(), 3);
    EXPECT_EQ(changes.at(2).at(1).toInt(), 1);
}

// Both wheels store the same upright 30 × 90 rectangle, and geometry stands before orientation, so
// the turn works on the stored sides. With the order reversed, the turn would meet the default
// size and the stored rectangle would then overwrite its result.
constexpr const char* kRuntimeUi = R"(<?xml version="1.0" encoding="UTF-8"?>
<ui version="4.0">
 <class>Panel</class>
 <widget class="QWidget" name="Panel">
  <widget class="TQuorRotationBtn" name="across">
   <property name="geometry"><rect><x>0</x><y>0</y><width>30</width><height>90</height></rect></property>
   <property name="orientation"><enum>TQuorRotationBtn::orHorizontal</enum></property>
   <property name="notchColor"><number>255</number></property>
   <property name="maximum"><number>40</number></property>
   <property name="position"><number>12</number></property>
  </widget>
  <widget class="TQuorRotationBtn" name="upright">
   <property name="geometry"><rect><x>0</x><y>0</y><width>30</width><height>90</height></rect></property>
   <property name="orientation"><enum>TQuorRotationBtn::orVertical</enum></property>
  </widget>
 </widget>
 <customwidgets>
  <customwidget><class>TQuorRotationBtn</class><extends>QWidget</extends></customwidget>
 </customwidgets>
</ui>
)";

TEST(WheelRuntimeUi, LoadsWithItsOrientationByName) {
    QBuffer file;
    file.setData(kRuntimeUi);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    WheelUiLoader loader;
    // The loader gets no parent, so the caller owns the panel, and the panel deletes both wheels
    // with it.
    const std::unique_ptr<QWidget> panel(loader.load(&file));
    ASSERT_NE(panel, nullptr) << loader.errorString().toStdString();

    auto* across = panel->findChild<TQuorRotationBtn*>("across");
    ASSERT_NE(across, nullptr);
    EXPECT_EQ(across->orientation(), TQuorRotationBtn::orHorizontal);
    EXPECT_EQ(across->size(), QSize(90, 30)) << "the turn swaps the stored width and height";
    // A colour keeps red in its lowest byte, so the stored number 255 is pure red.
    EXPECT_EQ(across->notchColor(), clRed);
    EXPECT_EQ(across->maximum(), 40);
    EXPECT_EQ(across->position(), 12);

    auto* upright = panel->findChild<TQuorRotationBtn*>("upright");
    ASSERT_NE(upright, nullptr);
    EXPECT_EQ(upright->orientation(), TQuorRotationBtn::orVertical);
    // This wheel is already taller than wide, so setting it vertical swaps nothing.
    EXPECT_EQ(upright->size(), QSize(30, 90));
}

// The wheel beside a label in a box layout with room to spare: it keeps its thickness and takes a
// share of the length.
class WheelInLayout : public ::testing::Test {
  protected:
    // The host owns the wheel, the label and the layout given to it, and deletes them when the
    // fixture ends.
    QWidget host;
    TQuorRotationBtn* wheel = new TQuorRotationBtn(&host);
    QLabel* label = new QLabel("0", &host);

    // Takes a new layout, which setLayout hands over to the host, so a test calls this once and
    // uses Settle for later changes.
    QRect LaidOut(QBoxLayout* layout, QSize room) {
        layout->addWidget(wheel);
        layout->addWidget(label);
        host.setLayout(layout);
        host.resize(room);
        return Settle();
    }
    // The host is never shown and no event loop runs, so the posted events are delivered and the
    // layout is activated by hand. Without this the geometry could be read before the layout has
    // placed the wheel.
    QRect Settle() {
        QCoreApplication::sendPostedEvents();
        host.layout()->activate();
        return wheel->geometry();
    }
};

TEST_F(WheelInLayout, HintsFollowTheOrientation) {
    EXPECT_EQ(wheel->sizeHint(), QSize(30, 120));
    EXPECT_EQ(wheel->sizePolicy().horizontalPolicy(), QSizePolicy::Fixed);
    EXPECT_EQ(wheel->sizePolicy().verticalPolicy(), QSizePolicy::Preferred);
    // The minimum is checked by bounds, not exact numbers: with the default border of 2 and ribs 5
    // wide, the width must exceed 4 and the height must be at least 9, room for both borders and
    // one rib.
    const QSize least = wheel->minimumSizeHint();
    EXPECT_GT(least.width(), 2 * wheel->borderwidth());
    EXPECT_GE(least.height(), 2 * wheel->borderwidth() + wheel->notchwidth());
    EXPECT_LT(least.height(), 120);

    wheel->setOrientation(TQuorRotationBtn::orHorizontal);
    EXPECT_EQ(wheel->sizeHint(), QSize(120, 30));
    // Hint, minimum and policies must all turn together, or a layout would stretch the thickness
    // and hold the length.
    EXPECT_EQ(wheel->minimumSizeHint(), least.transposed());
    EXPECT_EQ(wheel->sizePolicy().horizontalPolicy(), QSizePolicy::Preferred);
    EXPECT_EQ(wheel->sizePolicy().verticalPolicy(), QSizePolicy::Fixed);
}

TEST_F(WheelInLayout, VerticalInAColumnKeepsItsWidth) {
    // The column is 200 wide, but the fixed horizontal policy holds the wheel at 30. Its height
    // may grow, so it takes part of the spare 400.
    const QRect placed = LaidOut(new QVBoxLayout, {200, 400});
    EXPECT_EQ(placed.width(), 30);
    EXPECT_GT(placed.height(), 120);
}

TEST_F(WheelInLayout, HorizontalInARowKeepsItsHeight) {
    // The wheel is turned before it joins the layout, so the row sees the horizontal policies from
    // the start.
    wheel->setOrientation(TQuorRotationBtn::orHorizontal);
    const QRect placed = LaidOut(new QHBoxLayout, {400, 200});
    EXPECT_EQ(placed.height(), 30);
    EXPECT_GT(placed.width(), 120);
}

TEST_F(WheelInLayout, TurningItRelaysTheLayout) {
    const QRect upright = LaidOut(new QVBoxLayout, {200, 400});
    ASSERT_EQ(upright.width(), 30);
    // The wheel is already placed here, so the new policies must reach a layout that has finished
    // its work.
    wheel->setOrientation(TQuorRotationBtn::orHorizontal);
    const QRect across = Settle();
    EXPECT_EQ(across.height(), 30);
    // The label fills the column's width, which makes it the measure for the wheel without
    // counting the layout's margins.
    EXPECT_EQ(across.width(), label->width()) << "a horizontal wheel stretches across the column";
}

}  // namespace
