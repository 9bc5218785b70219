/*
 * Keeps a whole number in step with the `Count` field, within kMin and kMax, and passes it to the
 * listeners when the button on this node is clicked.
 */
#include "tools/testscene/TestEditButton.h"

#include "framework/widgets/buttons/ButtonManager.h"
#include "tools/testscene/TestFields.h"

namespace Game::Tests {

void TestEditButton::Start() {
    TestFields::BindNumber(*this, Node().Child<InputField>("Count"), EditValue, kMin, kMax);
    ButtonManager::AddListener(Node().Get<ZDButton>(), Bind(this, [this] { OnEditValueChanged.Run(EditValue); }));
}

void TestEditButton::Expose(Fields& fields) {
    Component::Expose(fields);
    fields("value", EditValue);
}

}  // namespace Game::Tests
