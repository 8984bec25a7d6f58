// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QIcon>
#include <QObject>
#include <QString>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

// What sets one wheel apart in Designer's widget box: its texts, its picture, the XML a new one is
// placed from, and how one is made. `designing` is whether Designer initialized the plugin, so that
// the wheel stands in a form being designed rather than in a running program.
struct WheelDescription {
    QString name;
    QString toolTip;
    QString whatsThis;
    QString includeFile;
    QString domXml;
    QIcon (*icon)();
    QWidget* (*create)(QWidget* parent, bool designing);
};

// Puts a wheel in Qt Designer's widget box, and lets QUiLoader create it from a .ui file. Designer
// initializes its plugins with its core before it creates widgets; QUiLoader never does, so the
// wheels it creates for a running program are never made in their designing state.
class WheelPlugin : public QObject, public QDesignerCustomWidgetInterface {
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetInterface)

  public:
    WheelPlugin(WheelDescription wheel, QObject* parent);

    QString name() const override { return wheel_.name; }
    QString group() const override;
    QString toolTip() const override { return wheel_.toolTip; }
    QString whatsThis() const override { return wheel_.whatsThis; }
    QString includeFile() const override { return wheel_.includeFile; }
    QIcon icon() const override { return wheel_.icon(); }
    bool isContainer() const override { return false; }
    QString domXml() const override { return wheel_.domXml; }

    bool isInitialized() const override { return initialized_; }
    void initialize(QDesignerFormEditorInterface* core) override;
    QWidget* createWidget(QWidget* parent) override;

  private:
    WheelDescription wheel_;
    bool initialized_ = false;
};
