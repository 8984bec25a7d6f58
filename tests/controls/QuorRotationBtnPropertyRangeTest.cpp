// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

// Qt's property system speaks int; the wheel's byte properties take the nearest byte of what it
// gives them, by setProperty, from a .ui file read at run time and from one compiled by uic.
#include <QBuffer>
#include <QUiLoader>
#include <memory>
#include <string>

#include "tests/controls/WheelHarness.h"
#include "tests/controls/WheelUiLoader.h"
#include "ui_WheelOutOfRange.h"

namespace {

struct RangeCase {
    const char* property;
    int given;
    int stored;
};

void PrintTo(const RangeCase& tested, std::ostream* out) {
    *out << tested.property << " given " << tested.given;
}

// The wheel is 600 pixels wide, so that any bevel up to 255 fits half of it.
const RangeCase kRangeCases[] = {
    {"borderwidth", 300, 255}, {"borderwidth", -1, 0},      {"borderwidth", 256, 255},
    {"borderwidth", 14, 14},   {"notchwidth", 300, 255},    {"notchwidth", -5, 0},
    {"notchwidth", 255, 255},  {"notchwidth", 0, 0},        {"notchSpacing", 256, 255},
    {"notchSpacing", -200, 0}, {"notchSpacing", 1000, 255}, {"position", 256, 255},
    {"position", -1, 0},       {"position", 1000, 255},     {"position", 200, 200},
    {"maximum", 300, 255},     {"maximum", -44, 0},         {"maximum", 257, 255},
    {"pixelratio", 300, 255},  {"pixelratio", -300, 0},     {"pixelratio", 65536 + 7, 255},
};

class WheelPropertyRangeTest : public ::testing::TestWithParam<RangeCase> {
  protected:
    QWidget host;
    TQuorRotationBtn* wheel = new TQuorRotationBtn(&host);
    void SetUp() override {
        wheel->SetBounds(0, 0, 600, 30);
        wheel->setMaximum(100);
    }
};

TEST_P(WheelPropertyRangeTest, SetPropertyStoresTheNearestByte) {
    const RangeCase& tested = GetParam();
    ASSERT_TRUE(wheel->setProperty(tested.property, tested.given));
    EXPECT_EQ(wheel->property(tested.property).toInt(), tested.stored);
}

// A form read at run time sets the wheel's properties by name, as setProperty does.
TEST_P(WheelPropertyRangeTest, AFormReadAtRunTimeStoresTheNearestByte) {
    const RangeCase& tested = GetParam();
    WheelUiLoader loader;
    QBuffer form;
    form.setData(QStringLiteral(R"(<ui version="4.0"><widget class="QWidget" name="form">
        <widget class="TQuorRotationBtn" name="wheel">
         <property name="geometry"><rect><x>0</x><y>0</y><width>600</width><height>30</height></rect></property>
         <property name="maximum"><number>100</number></property>
         <property name="%1"><number>%2</number></property>
        </widget></widget>
        <customwidgets><customwidget><class>TQuorRotationBtn</class><extends>QWidget</extends></customwidget></customwidgets>
        </ui>)")
                     .arg(QLatin1String(tested.property))
                     .arg(tested.given)
                     .toUtf8());
    ASSERT_TRUE(form.open(QIODevice::ReadOnly));
    const std::unique_ptr<QWidget> loaded(loader.load(&form));
    ASSERT_NE(loaded, nullptr) << loader.errorString().toStdString();
    const auto* read = loaded->findChild<TQuorRotationBtn*>("wheel");
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->property(tested.property).toInt(), tested.stored);
}

INSTANTIATE_TEST_SUITE_P(ByteProperties, WheelPropertyRangeTest, ::testing::ValuesIn(kRangeCases),
                         [](const ::testing::TestParamInfo<RangeCase>& tested) {
                             const int given = tested.param.given;
                             return std::string(tested.param.property) + (given < 0 ? "_minus" : "_") +
                                    std::to_string(given < 0 ? -given : given);
                         });

// A form compiled by uic, as Designer saves it, sets the properties by name too.
TEST(WheelCompiledForm, StoresTheNearestByte) {
    QWidget form;
    Ui::WheelOutOfRange ui;
    ui.setupUi(&form);
    struct Expected {
        TQuorRotationBtn* wheel;
        int borderwidth, notchwidth, notchSpacing, position, maximum, pixelratio;
    };
    for (const Expected& expected :
         {Expected{ui.first, 255, 0, 255, 255, 0, 255}, Expected{ui.second, 0, 255, 0, 0, 255, 0}}) {
        SCOPED_TRACE(expected.wheel->objectName().toStdString());
        EXPECT_EQ(expected.wheel->borderwidth(), expected.borderwidth);
        EXPECT_EQ(expected.wheel->notchwidth(), expected.notchwidth);
        EXPECT_EQ(expected.wheel->notchSpacing(), expected.notchSpacing);
        EXPECT_EQ(expected.wheel->position(), expected.position);
        EXPECT_EQ(expected.wheel->maximum(), expected.maximum);
        EXPECT_EQ(expected.wheel->pixelratio(), expected.pixelratio);
    }
}

}  // namespace
