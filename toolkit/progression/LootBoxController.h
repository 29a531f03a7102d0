#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/Component.h"
#include "platform/Event.h"
#include "platform/Task.h"
#include "toolkit/progression/LootBoxData.h"

namespace Orlix {

class GACHA;

/// The player's row of timed boxes, saved after every change. Boxes open by the wall clock, so also while the game is
/// closed. An operation on an empty or missing slot does nothing.
class LootBoxController : public Component {
public:
    static constexpr std::string_view SAVE_FILE_KEY = "LootBoxesSaveKey";
    static constexpr int kNoSlot = -1;

    std::shared_ptr<const LootBoxConfigSO> data;
    /// Added to this object by BeginPlay when none is set.
    Ref<Orlix::GACHA> GACHA;
    LootBoxStoreData playerBoxes;

    using OnLootBoxUpdate = Event<const LootBoxStoreData&>;
    OnLootBoxUpdate e_onInitDone, e_onUpdate;
    /// The box, how many of it were opened, and what they gave. The subscriber pays the reward.
    using OnLootBoxReward = Event<const LootBoxData&, int, const std::vector<Item>&>;
    OnLootBoxReward e_onLootBoxOpenReward;

    /// Loads the saved row and fits it to the layout. A row of another length is replaced.
    void BeginPlay();
    /// Switches the once-a-second update of the opening boxes. Deactivating the object also ends it.
    void ToggleTickCoroutine(bool a_bOn);

    /// Puts a new box into the first free slot, and gives that slot or kNoSlot.
    int AddBox(std::string_view a_boxId);
    /// The live box, or null.
    std::shared_ptr<LootBoxData> GetMyBox(int a_slot) const;

    /// Takes the box one step on, whichever state it is in. The amount is the seconds of a speed-up.
    void BoxAction(int a_slot, int a_amount);
    void SetIdle(int a_slot);
    void StartOpen(int a_slot);
    void SpeedUp(int a_slot, int a_seconds);
    /// Gives the reward, ready or not. The box leaves its slot, or starts again if it is a supply box.
    void OpenSlot(int a_slot);
    /// Only draws and announces the reward.
    void OpenBox(const LootBoxData* a_box, int a_amount);
    void RemoveBoxFromSlot(int a_slot);
    void UpdateBoxTimer(LootBoxData& a_box);

    int FreeSlotIndex() const;
    int FreeSlotsAmount() const;
    int OpeningBoxAmount(bool a_exceptSupply) const;
    bool OpeningLimitReached() const;

    void Save() const;
    static std::optional<LootBoxStoreData> Load();

private:
    void FitSavedBoxesToLayout();
    void MakeNewBoxes();
    std::shared_ptr<LootBoxData> CopyOfPrototype(std::string_view a_id) const;
    int SlotCount() const { return static_cast<int>(playerBoxes.slots.size()); }
    void AnnounceAndSave();
    Routine Tick();

    Routine m_tickRoutine;
};

}  // namespace Orlix
