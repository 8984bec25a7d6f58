// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

// Writes a wheel's face, as C++ shows it, to a PNG for the Python tests to compare with the face
// the same wheel shows from Python:
//   python_face_reference OUT.png QuorThumbWheel|TQuorRotationBtn WIDTH HEIGHT [PROPERTY=VALUE...]
// Each value that reads as a whole number is set as an int, any other as text, which Qt's property
// system turns into an enum's key or a colour.
#include <QApplication>
#include <QImage>
#include <QPixmap>
#include <QTest>
#include <cstdio>
#include <memory>

#include "controls/quorRotationBtn.h"
#include "widget/quorthumbwheel.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 5) {
        std::fputs("usage: python_face_reference OUT.png CLASS WIDTH HEIGHT [PROPERTY=VALUE...]\n", stderr);
        return 2;
    }
    std::unique_ptr<QWidget> wheel;
    if (args[2] == QLatin1String("QuorThumbWheel"))
        wheel = std::make_unique<QuorThumbWheel>();
    else
        wheel = std::make_unique<TQuorRotationBtn>();
    for (const QString& setting : args.mid(5)) {
        const QString name = setting.section(u'=', 0, 0);
        const QString text = setting.section(u'=', 1);
        bool whole = false;
        const int number = text.toInt(&whole);
        if (!wheel->setProperty(name.toLatin1().constData(), whole ? QVariant(number) : QVariant(text))) {
            std::fprintf(stderr, "no property %s takes %s\n", qPrintable(name), qPrintable(text));
            return 2;
        }
    }
    wheel->resize(args[3].toInt(), args[4].toInt());
    wheel->show();
    if (!QTest::qWaitForWindowExposed(wheel.get())) return 1;
    // The offscreen platform gives the first window shown focus, which draws the focus ring.
    wheel->clearFocus();
    return wheel->grab().toImage().save(args[1]) ? 0 : 1;
}
