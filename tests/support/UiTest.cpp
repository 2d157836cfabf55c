#include "tests/support/UiTest.h"

UiTest::UiTest() {
    Application().CreateForm<TForm>(TFormInfo{"TfrmMain", "测试主窗口", 1366, 740}, fsMDIForm);
    Settle();
}

void UiTest::TearDown() {
    WhileBoxIsOpen = nullptr;
    Application().CloseForms();
    EXPECT_THAT(TakeBoxes(), IsEmpty());
}
