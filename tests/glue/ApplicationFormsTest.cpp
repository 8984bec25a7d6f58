// SPDX-FileCopyrightText: 2026 the cats eye demonstrator authors
// SPDX-License-Identifier: MIT

#include <gtest/gtest.h>

#include <QPointer>
#include <vector>

#include "platform/glue/Application.h"
#include "platform/glue/Form.h"

using namespace ClassLib;

namespace {

// Remembers the order in which forms of its kind are destroyed.
class TRecordedForm : public TForm {
  public:
    ~TRecordedForm() override {
        if (destroyed_) destroyed_->push_back(this);
    }
    void Record(std::vector<TRecordedForm*>& destroyed) { destroyed_ = &destroyed; }

  private:
    std::vector<TRecordedForm*>* destroyed_ = nullptr;
};

// The program's own application object is made and ended here, so this suite runs without one.
TEST(Application, DestroysEveryFormItCreatedLastFirst) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    int argc = 1;
    char name[] = "catseye";
    char* argv[] = {name, nullptr};
    std::vector<TRecordedForm*> destroyed;
    TRecordedForm* first = nullptr;
    TRecordedForm* second = nullptr;
    TRecordedForm* third = nullptr;
    {
        TApplication application(argc, argv);
        application.CreateForm(first);
        application.CreateForm(second);
        application.CreateForm(third);
        for (TRecordedForm* form : {first, second, third}) form->Record(destroyed);
        EXPECT_EQ(application.MainForm(), first);
        // A form closed for good before the end is not destroyed again.
        delete second;
        ASSERT_EQ(destroyed, (std::vector<TRecordedForm*>{second}));
    }
    EXPECT_EQ(destroyed, (std::vector<TRecordedForm*>{second, third, first}));
}

}  // namespace
