// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QThread>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>
#include <utility>

#include "platform/pixels/Bitmap.h"
#include "platform/pixels/Canvas.h"
#include "tests/eye/EyeProbe.h"
#include "tests/program/RunningProgram.h"
#include "tests/program/StoredLayout.h"
#include "tests/program/WheelModel.h"

using namespace ClassLib;

namespace {

// The layout the program's window is built from.
const StoredLayout& Layout() {
    static const StoredLayout layout = StoredLayout::Read(QStringLiteral(CATSEYE_WINDOW_LAYOUT));
    return layout;
}

// Where the window's layout puts a widget: the window's outer frame on the screen, and each control
// in client coordinates.
QRect Place(const char* widget) {
    return Layout().Geometry(QString::fromLatin1(widget));
}
// Inside the read-out's sunken border, where only the number is drawn.
QRect Readout() {
    return Place("percText").adjusted(2, 2, -2, -2);
}
// A spot of bare window face, away from every control.
const QPoint kBareFace(2, 2);

// A stroke runs along the wheel's middle between these of its rows, so it never leaves the wheel.
constexpr int kStrokeX = 15;
constexpr int kStrokeTop = 4;
constexpr int kStrokeBottom = 96;

constexpr std::uint32_t kBlack = TBitmap::StoredPixel(clBlack);
constexpr std::uint32_t kRed = TBitmap::StoredPixel(clRed);
constexpr std::uint32_t kWhite = TBitmap::StoredPixel(clWhite);

// The wheel's rows that carry a rib at rest, in the window's layout.
const std::set<int> kRibRowsAtRest = [] {
    std::set<int> rows;
    const std::pair<int, int> runs[] = {{2, 2},   {4, 5},   {9, 11},  {15, 18}, {23, 26}, {32, 36}, {42, 45},
                                        {51, 55}, {61, 65}, {71, 74}, {80, 82}, {87, 89}, {93, 94}, {97, 97}};
    for (auto [from, to] : runs)
        for (int row = from; row <= to; ++row) rows.insert(row);
    return rows;
}();

std::set<int> RibRows(const Picture& wheel) {
    std::set<int> rows;
    for (int y = 2; y < wheel.height - 2; ++y)
        if (wheel.At(kStrokeX, y) == kBlack) rows.insert(y);
    return rows;
}

// Eyes as their rules define them, painted in turn on an image, as the program's image receives them.
void DrawEyes(TBitmap& image, std::initializer_list<int> percentages) {
    for (int p : percentages) PaintExpectedEye(image, static_cast<std::uint8_t>(p));
}

Picture EyesOver(std::uint32_t background, std::initializer_list<int> percentages) {
    TBitmap image(Place("Image1").width(), Place("Image1").height());
    image.Canvas().Brush = TBrush{TBitmap::PlainColor(background), bsSolid};
    image.Canvas().FillRect(Rect(0, 0, image.Width(), image.Height()));
    DrawEyes(image, percentages);
    return Picture::Of(image);
}

// Whether every pixel well inside the disc has the colour.
bool DiscIs(const Picture& image, std::uint32_t pixel) {
    const int r = image.width / 2;
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            if ((x - r) * (x - r) + (y - r) * (y - r) < (r - 2) * (r - 2) && image.At(x, y) != pixel)
                return false;
    return true;
}

// One run of the program. Every pointer command is mirrored on an offscreen twin of the wheel, whose
// onChange updates the picture and number the window must show, exactly as the program's handler
// does; after each command the test waits until the screen shows all of it.
class ProgramTest : public ::testing::Test {
  protected:
    void SetUp() override {
        QObject::connect(&model_.Wheel(), &TQuorRotationBtn::onChange,
                         [this](QObject*, quint8 position) { Changed(position); });
        program_ = RunningProgram::Start(QStringLiteral(CATSEYE_PROGRAM));
        // A window manager frames the window after it is shown, and the window then fits itself into
        // the frame; the pointer must not be aimed at it while it moves.
        WaitUntil([this] { return FrameProblem(); });
        const Picture first = WaitFor([this](const Picture& shot) { return WheelProblem(shot); });
        face_ = first.At(kBareFace.x(), kBareFace.y());
        start_ = Settle();
    }

    // Forward (upward) travel when positive. A stroke stays on the wheel, as a user's would, so a
    // long turn is several strokes with the button let go while the pointer is carried back.
    Picture Turn(int travel, int step = 4) {
        const int direction = travel > 0 ? -1 : 1;
        Picture shot = start_;
        for (int left = std::abs(travel); left > 0;) {
            PointAt(direction < 0 ? kStrokeBottom : kStrokeTop);
            program_->PressButton();
            model_.Press(QPoint(kStrokeX, pointerRow_));
            for (int room = kStrokeBottom - kStrokeTop; left > 0 && room > 0;) {
                const int moved = std::min({step, left, room});
                PointAt(pointerRow_ + direction * moved);
                left -= moved;
                room -= moved;
                shot = Settle();
            }
            program_->ReleaseButton();
            model_.Release(QPoint(kStrokeX, pointerRow_));
        }
        return shot;
    }

    // What the reset button's handler does: the image wiped to the face colour, the eye for 0, the
    // wheel put back without onChange, and "0".
    Picture Reset() {
        program_->Click(Place("Button1").center().x(), Place("Button1").center().y());
        TBitmap& image = Image();
        image.Canvas().Brush = TBrush{TBitmap::PlainColor(face_), bsSolid};
        image.Canvas().FillRect(Rect(0, 0, image.Width(), image.Height()));
        DrawEyes(image, {0});
        model_.Wheel().setPosition(0);
        readout_ = 0;
        return Settle();
    }

    // Whether the frame has the layout's outer size and place, with the client area inside it. A
    // Wayland compositor places every window itself, so there only the size is the layout's.
    std::string FrameProblem() {
        const QMargins margins = program_->FrameMargins();
        const QRect frame = program_->ClientArea() + margins;
        const QRect stored =
            program_->PlacesItsWindow() ? Place("Form1") : QRect(frame.topLeft(), Place("Form1").size());
        std::ostringstream problem;
        if (frame != stored)
            problem << "frame " << frame.width() << "x" << frame.height() << " at " << frame.x() << ","
                    << frame.y();
        else if (program_->FramesWindows() && margins.isNull())
            problem << "frame: no margins from the window manager";
        return problem.str();
    }

    // A key pressed in the window, which is given the keyboard focus first as a user's click would.
    // Tab moves the focus between the reset button and the wheel.
    Picture Key(const char* name, Qt::Key key) {
        if (!windowFocused_) {
            program_->FocusWindow();
            windowFocused_ = true;
        }
        program_->Key(QString::fromLatin1(name));
        if (key == Qt::Key_Tab) {
            wheelFocused_ = !wheelFocused_;
            model_.SetFocused(wheelFocused_);
        } else {
            model_.Key(key);
        }
        return Settle();
    }

    // One notch of the mouse wheel with the pointer over the wheel's middle.
    Picture ScrollNotch(bool up) {
        PointAt(Place("percBtn").height() / 2);
        program_->ScrollNotch(up);
        model_.ScrollNotch(up);
        return Settle();
    }

    std::uint32_t face_ = 0;
    Picture start_;
    std::unique_ptr<RunningProgram> program_;

  private:
    void PointAt(int wheelRow) {
        pointerRow_ = wheelRow;
        program_->MovePointer(Place("percBtn").left() + kStrokeX, Place("percBtn").top() + wheelRow);
        model_.Move(QPoint(kStrokeX, wheelRow));
    }

    void Changed(quint8 position) {
        DrawEyes(Image(), {position});
        readout_ = position;
    }

    // The image's bitmap, white when first used, as the program's image gets it.
    TBitmap& Image() {
        if (!image_) image_ = std::make_unique<TBitmap>(Place("Image1").width(), Place("Image1").height());
        return *image_;
    }

    Picture Settle() {
        const Picture wheel = model_.Face();
        const std::optional<Picture> image =
            image_ ? std::optional<Picture>(Picture::Of(*image_)) : std::nullopt;
        const Picture shot = WaitFor([&](const Picture& candidate) {
            if (std::string problem = WheelProblem(candidate, wheel); !problem.empty()) return problem;
            if (std::string problem = ImageProblem(candidate, image); !problem.empty()) return problem;
            return ReadoutProblem(candidate.Crop(Readout()));
        });
        if (readout_) readouts_.emplace(*readout_, shot.Crop(Readout()));
        return shot;
    }

    // Polls the window until `problem` finds nothing wrong in a shot of it. The time allowed is far
    // more than a busy machine needs; when it runs out, the last shot is saved and the test fails
    // with what was wrong in it.
    Picture WaitFor(const std::function<std::string(const Picture&)>& problem) {
        Picture shot;
        WaitUntil(
            [&] {
                shot = program_->Shot();
                return problem(shot);
            },
            [&](std::string& wrong) {
                const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
                const QString saved =
                    QDir::current().absoluteFilePath(QStringLiteral("program_test_%1.png").arg(test->name()));
                shot.ToImage().save(saved);
                wrong += " (screenshot " + saved.toStdString() + ")";
            });
        return shot;
    }

    static void WaitUntil(const std::function<std::string()>& problem,
                          const std::function<void(std::string&)>& onTimeout = {}) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        for (;;) {
            std::string wrong = problem();
            if (wrong.empty()) return;
            if (std::chrono::steady_clock::now() > deadline) {
                if (onTimeout) onTimeout(wrong);
                throw std::runtime_error(wrong);
            }
            QThread::msleep(20);
        }
    }

    std::string WheelProblem(const Picture& shot) { return WheelProblem(shot, model_.Face()); }
    static std::string WheelProblem(const Picture& shot, const Picture& wheel) {
        const std::string difference = FirstDifference(shot.Crop(Place("percBtn")), wheel);
        return difference.empty() ? "" : "wheel: " + difference;
    }

    // Until the first onChange the image has no picture and shows the bare window face.
    std::string ImageProblem(const Picture& shot, const std::optional<Picture>& image) const {
        const Picture shown = shot.Crop(Place("Image1"));
        if (!image) return shown.IsUniform(face_) ? "" : "image: not bare window face";
        const std::string difference = FirstDifference(shown, *image);
        return difference.empty() ? "" : "image: " + difference;
    }

    // The read-out is empty until the first number. Pixels of text cannot be predicted across
    // fonts, so a number is checked against what the read-out showed for it and for every other.
    std::string ReadoutProblem(const Picture& shown) const {
        if (!readout_) return shown.IsUniform(face_) ? "" : "read-out: not empty";
        if (shown.IsUniform(face_)) return "read-out: empty, expected " + std::to_string(*readout_);
        for (const auto& [number, seen] : readouts_)
            if ((seen == shown) != (number == *readout_))
                return "read-out: " + std::string(number == *readout_ ? "not as " : "as ") + "shown for " +
                       std::to_string(number) + ", expected " + std::to_string(*readout_);
        return "";
    }

    WheelModel model_{Layout(), QStringLiteral("percBtn")};
    int pointerRow_ = 0;
    bool windowFocused_ = false;
    bool wheelFocused_ = false;
    std::unique_ptr<TBitmap> image_;
    std::optional<int> readout_;
    std::map<int, Picture> readouts_;
};

TEST_F(ProgramTest, TheFrameTakesTheStoredOuterSizeAndPlaceAndTheClientAreaTheRest) {
    const QRect client = program_->ClientArea();
    const QMargins margins = program_->FrameMargins();
    EXPECT_EQ((client + margins).size(), Place("Form1").size());
    if (program_->PlacesItsWindow()) {
        EXPECT_EQ((client + margins).topLeft(), Place("Form1").topLeft());
    }
    EXPECT_EQ(QSize(start_.width, start_.height), client.size());
    if (program_->FramesWindows()) {
        EXPECT_FALSE(margins.isNull()) << "a window manager frames the window";
    }
}

TEST_F(ProgramTest, StartsBareAndShowsTheFirstEyeAfterFourPixels) {
    EXPECT_EQ(RibRows(start_.Crop(Place("percBtn"))), kRibRowsAtRest);

    const Picture short3 = Turn(3, 1);
    EXPECT_NE(short3.Crop(Place("percBtn")), start_.Crop(Place("percBtn"))) << "the ribs follow every pixel";
    EXPECT_EQ(short3.Crop(Place("Image1")), start_.Crop(Place("Image1")));
    EXPECT_EQ(short3.Crop(Readout()), start_.Crop(Readout()));

    const Picture first = Turn(1, 1);
    EXPECT_EQ(FirstDifference(first.Crop(Place("Image1")), EyesOver(kWhite, {1})), "");
    EXPECT_NE(first.Crop(Readout()), start_.Crop(Readout()));
}

TEST_F(ProgramTest, FourHundredPixelsTurnTheDiscRedAndTheRibsStopThreeLater) {
    const Picture full = Turn(400);
    EXPECT_TRUE(DiscIs(full.Crop(Place("Image1")), kRed));

    Picture previous = full;
    for (int extra = 1; extra <= 3; ++extra) {
        const Picture shot = Turn(1, 1);
        EXPECT_NE(shot.Crop(Place("percBtn")), previous.Crop(Place("percBtn"))) << "pixel " << 400 + extra;
        previous = shot;
    }
    const Picture beyond = Turn(40);
    EXPECT_EQ(beyond.Crop(Place("percBtn")), previous.Crop(Place("percBtn")));
    EXPECT_EQ(beyond.Crop(Place("Image1")), full.Crop(Place("Image1")));
    EXPECT_EQ(beyond.Crop(Readout()), full.Crop(Readout()));
}

TEST_F(ProgramTest, ResetPaintsTheFaceColourAndTurningStartsAgainFromZero) {
    const Picture zero = Reset();
    EXPECT_EQ(FirstDifference(zero.Crop(Place("Image1")), EyesOver(face_, {0})), "");
    EXPECT_TRUE(DiscIs(zero.Crop(Place("Image1")), kWhite));
    EXPECT_NE(zero.Crop(Readout()), start_.Crop(Readout())) << "reset at 0 still shows 0";

    Turn(100);
    Turn(-40);
    const Picture again = Reset();
    const Picture image = again.Crop(Place("Image1"));
    const int right = image.width - 1;
    const int bottom = image.height - 1;
    for (QPoint corner : {QPoint(0, 0), QPoint(right, 0), QPoint(0, bottom), QPoint(right, bottom)})
        EXPECT_EQ(image.At(corner.x(), corner.y()), face_) << corner.x() << ", " << corner.y();
    EXPECT_EQ(image, zero.Crop(Place("Image1")));
    EXPECT_EQ(again.Crop(Place("percBtn")), start_.Crop(Place("percBtn")));
    EXPECT_EQ(again.Crop(Readout()), zero.Crop(Readout()));

    const Picture turned = Turn(8);
    EXPECT_EQ(FirstDifference(turned.Crop(Place("Image1")), EyesOver(face_, {0, 1, 2})), "");
}

TEST_F(ProgramTest, TabReachesTheWheelWhoseKeysTurnItByWholePositions) {
    const Picture focused = Key("Tab", Qt::Key_Tab);
    EXPECT_NE(focused.Crop(Place("percBtn")), start_.Crop(Place("percBtn"))) << "the wheel shows its focus";
    EXPECT_EQ(focused.Crop(Place("Image1")), start_.Crop(Place("Image1")));

    Key("Up", Qt::Key_Up);
    const Picture page = Key("Page_Up", Qt::Key_PageUp);
    EXPECT_EQ(FirstDifference(page.Crop(Place("Image1")), EyesOver(kWhite, {1, 11})), "");
    const Picture end = Key("End", Qt::Key_End);
    EXPECT_TRUE(DiscIs(end.Crop(Place("Image1")), kRed));
    const Picture past = Key("Up", Qt::Key_Up);
    EXPECT_EQ(past, end) << "a key past the end changes nothing";
    Key("Left", Qt::Key_Left);
    const Picture home = Key("Home", Qt::Key_Home);
    EXPECT_TRUE(DiscIs(home.Crop(Place("Image1")), kWhite));

    const Picture away = Key("Tab", Qt::Key_Tab);
    EXPECT_EQ(away.Crop(Place("percBtn")), start_.Crop(Place("percBtn")))
        << "back at 0 and without focus, as it started";
}

TEST_F(ProgramTest, EachNotchOfTheMouseWheelTurnsThreePositions) {
    ScrollNotch(true);
    const Picture six = ScrollNotch(true);
    EXPECT_EQ(FirstDifference(six.Crop(Place("Image1")), EyesOver(kWhite, {3, 6})), "");
    const Picture three = ScrollNotch(false);
    EXPECT_EQ(FirstDifference(three.Crop(Place("Image1")), EyesOver(kWhite, {3, 6, 3})), "");
    EXPECT_NE(three.Crop(Place("percBtn")), start_.Crop(Place("percBtn")));
    ScrollNotch(false);
    const Picture zero = ScrollNotch(false);
    EXPECT_EQ(zero.Crop(Place("percBtn")), start_.Crop(Place("percBtn"))) << "a notch past 0 changes nothing";
}

}  // namespace
