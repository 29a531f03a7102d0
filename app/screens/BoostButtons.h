#pragma once

class SceneObject;

namespace Nerin {

class UIBoostButton;
class UIBoostIncomeButton;
enum class BOOST;

/// For SPEED or INCOME.
UIBoostButton& AddBoostButton(SceneObject& a_row, BOOST a_boost);

/// It slides in to the parent's top right corner.
UIBoostIncomeButton& AddMultiplierButton(SceneObject& a_parent);

}  // namespace Nerin
