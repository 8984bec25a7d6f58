// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#pragma once

#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

// Puts the class-library thumbwheel in Qt Designer's widget box, and lets QUiLoader create it from
// a .ui file. Designer initializes its plugins with its core before it creates widgets; a wheel made
// then is in its designing state, passive to the pointer. QUiLoader never initializes a plugin, so
// the wheels it creates for a running program behave as they do anywhere else.
class QuorRotationBtnPlugin : public QObject, public QDesignerCustomWidgetInterface {
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetInterface)

  public:
    explicit QuorRotationBtnPlugin(QObject* parent = nullptr);

    QString name() const override;
    QString group() const override;
    QString toolTip() const override;
    QString whatsThis() const override;
    QString includeFile() const override;
    QIcon icon() const override;
    bool isContainer() const override;
    QString domXml() const override;

    bool isInitialized() const override;
    void initialize(QDesignerFormEditorInterface* core) override;
    QWidget* createWidget(QWidget* parent) override;

  private:
    QDesignerFormEditorInterface* core_ = nullptr;
};
