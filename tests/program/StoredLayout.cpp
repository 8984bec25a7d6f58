// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include "tests/program/StoredLayout.h"

#include <QFile>
#include <QObject>
#include <QXmlStreamReader>
#include <stdexcept>

namespace {

std::runtime_error LayoutError(const QString& what) {
    return std::runtime_error(what.toStdString());
}

// A <rect> with its <x>, <y>, <width> and <height>; the reader stands on its start.
QRect ReadRect(QXmlStreamReader& xml) {
    int x = 0, y = 0, width = 0, height = 0;
    // Stops at the closing tag of the rect, since each field is read up to its own closing tag.
    // Text that is no integer counts as 0.
    while (xml.readNextStartElement()) {
        const QStringView field = xml.name();
        const int value = xml.readElementText().toInt();
        if (field == u"x")
            x = value;
        else if (field == u"y")
            y = value;
        else if (field == u"width")
            width = value;
        else if (field == u"height")
            height = value;
    }
    return QRect(x, y, width, height);
}

// The value of a <property>, which the reader stands in; an invalid QVariant for a value that is not
// plain, which is skipped.
QVariant ReadValue(QXmlStreamReader& xml, QRect& geometry, bool isGeometry) {
    QVariant value;
    while (xml.readNextStartElement()) {
        const QStringView kind = xml.name();
        // A geometry goes out through the reference and leaves the value invalid, so the caller
        // does not list it among the properties.
        if (isGeometry && kind == u"rect") {
            geometry = ReadRect(xml);
        } else if (kind == u"number") {
            value = xml.readElementText().toLongLong();
        } else if (kind == u"enum") {
            // uic writes Class::enumerator; a property takes the enumerator's name.
            const QString text = xml.readElementText();
            // "Qt::StrongFocus" has its last colon at index 3, so the text from 4 on,
            // "StrongFocus", remains. Without a colon the index is -1 and the whole text is kept.
            value = text.mid(text.lastIndexOf(u':') + 1);
        } else if (kind == u"string") {
            value = xml.readElementText();
        } else if (kind == u"bool") {
            value = xml.readElementText() == u"true";
        } else {
            // Passes over the element with all its children, so that nothing nested in it is taken
            // for a value.
            xml.skipCurrentElement();
        }
    }
    return value;
}

}  // namespace

// Reads the file in one pass, keeping a stack of open widgets so that a property is stored under
// the innermost one.
StoredLayout StoredLayout::Read(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) throw LayoutError(QStringLiteral("cannot read ") + path);
    StoredLayout layout;
    QXmlStreamReader xml(&file);
    // The names of the widgets the reader stands in, innermost last.
    std::vector<QString> open;
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::StartElement && xml.name() == u"widget") {
            open.push_back(xml.attributes().value(QLatin1StringView("name")).toString());
            // Creates the entry at once, so that a widget without properties can still be found.
            layout.widgets_[open.back()];
        } else if (token == QXmlStreamReader::EndElement && xml.name() == u"widget") {
            // Properties that follow a child widget belong to its parent again.
            open.pop_back();
        } else if (token == QXmlStreamReader::StartElement && xml.name() == u"property" && !open.empty()) {
            Widget& widget = layout.widgets_[open.back()];
            const QByteArray name = xml.attributes().value(QLatin1StringView("name")).toUtf8();
            // Reads up to the property's closing tag, so this loop does not meet the elements
            // inside it.
            const QVariant value = ReadValue(xml, widget.geometry, name == "geometry");
            if (value.isValid()) widget.properties.emplace_back(name, value);
        }
    }
    // The loop also ends on malformed or truncated XML, which only this check tells from a
    // complete file.
    if (xml.hasError()) throw LayoutError(path + QStringLiteral(": ") + xml.errorString());
    if (layout.widgets_.empty()) throw LayoutError(path + QStringLiteral(" holds no widget"));
    return layout;
}

// The reference points into the map, so it must not outlive this layout.
const StoredLayout::Widget& StoredLayout::Find(const QString& widget) const {
    const auto found = widgets_.find(widget);
    if (found == widgets_.end()) throw LayoutError(QStringLiteral("the layout has no widget ") + widget);
    return found->second;
}

QRect StoredLayout::Geometry(const QString& widget) const {
    return Find(widget).geometry;
}

// QObject::setProperty also returns false for a name the target's class does not declare, so such
// a property throws as well. Those set before it stay set.
void StoredLayout::SetPropertiesOn(const QString& widget, QObject& target) const {
    for (const auto& [name, value] : Find(widget).properties)
        if (!target.setProperty(name.constData(), value))
            throw LayoutError(widget + QStringLiteral(" refuses its property ") + QString::fromUtf8(name));
}
