/*
 * Runs the player's slots of timed reward boxes as a small state machine. AddBox puts in a NEW
 * box, which moves through IDLE and OPENING to READY_TO_OPEN; OpenSlot then draws its reward
 * through GACHA and hands it to subscribers. Waiting time is worked out from the stored start
 * moment, so the tick only refreshes the counter and notices the end. BeginPlay has to come first,
 * as it creates the slots that the other methods index. Supply boxes belong to the layout and
 * start again after each opening.
 */
#include "toolkit/progression/LootBoxController.h"

#include <algorithm>

#include "platform/SceneObject.h"
#include "toolkit/core/Persistence.h"
#include "toolkit/core/Saturating.h"
#include "toolkit/core/StoredMoment.h"
#include "toolkit/progression/GACHA.h"

namespace Orlix {

using EState = LootBoxData::EState;

/// Every draw takes time and memory, so a damaged count must not be taken at its word.
constexpr int kMostSavedDraws = 10'000;
constexpr std::string_view kTimeLabelName = "LootBoxesSaveKey.timeLabel";

void LootBoxController::BeginPlay() {
    if (!data) {
        Log::Error("The loot boxes have no configuration!");
        return;
    }
    if (!GACHA)
        GACHA = Object().Add<Orlix::GACHA>();
    GACHA->Init(data->GACHAData);

    auto saved = Load();
    // The lengths must agree, because FitSavedBoxesToLayout reads both lists with one index.
    if (saved && saved->slots.size() == data->storeDataSettings.slots.size()) {
        playerBoxes = std::move(*saved);
        FitSavedBoxesToLayout();
        // A box starts to open now, never later; the save below keeps what was cut back.
        for (const auto& box : playerBoxes.slots) {
            if (box)
                box->timeLabel = BoundStoredMoment(kTimeLabelName, box->timeLabel, TimeSpan());
        }
    } else {
        if (saved)
            Persistence::KeepAsideUnusable(SAVE_FILE_KEY, "its slots are not those of the layout");
        Log::Warning("Init new Loot boxes store for player!");
        MakeNewBoxes();
    }
    // Taken from the configuration on each start, so a changed limit overrides the saved one.
    playerBoxes.simultaneousOpeningBoxesCount = data->storeDataSettings.simultaneousOpeningBoxesCount;
    e_onInitDone.Raise(playerBoxes);

    for (int slot = 0; slot < SlotCount(); ++slot) {
        const auto box = GetMyBox(slot);
        // Supply boxes need no player to start them. One that is already opening or ready carries
        // on as it was saved.
        if (box && box->IsSupply() && (box->state == EState::NONE || box->state == EState::IDLE))
            StartOpen(slot);
    }
    Save();
}

void LootBoxController::FitSavedBoxesToLayout() {
    for (int slot = 0; slot < SlotCount(); ++slot) {
        const LootBoxData* layout = data->storeDataSettings.slots[slot].get();
        auto& box = playerBoxes.slots[slot];
        // A saved amount of 50,000 becomes 10,000. Supply boxes that still have a prototype get
        // its amount further down instead.
        if (box)
            box->rewardAmount = std::min(box->rewardAmount, kMostSavedDraws);
        if (IsEmpty(layout)) {
            // The layout has no box here any more, so a supply box goes, while a box that the
            // player won stays.
            if (box && box->IsSupply())
                box = nullptr;
        } else if (!layout->IsSupply()) {
            // The layout fixes only the supply boxes, so the player's own box stays. Earlier versions put a copy of the
            // layout's box here instead, in state NONE, which nothing moves on: such a box only blocks the slot.
            if (box && !box->IsSupply() && box->state == EState::NONE)
                box = nullptr;
        } else if (IsEmpty(box.get())) {
            box = CopyOfPrototype(layout->id);
        } else if (const LootBoxData* prototype = data->GetBox(layout->id); prototype && box->IsSupply()) {
            // The balance may have changed since the save; the time already waited still counts.
            const int elapsed = box->openConditions.amount;
            // This overwrites the whole record, which is why the elapsed time is set aside first.
            // A box at 40 of 60 seconds whose new maximum is 30 becomes 40 of 30, already past its
            // end.
            box->openConditions = prototype->openConditions;
            box->openConditions.amount = elapsed;
            box->rewardAmount = prototype->rewardAmount;
        }
    }
}

void LootBoxController::MakeNewBoxes() {
    playerBoxes = {};
    // One entry for each layout slot, empty ones included, so that the saved row passes the length
    // check at the next start.
    for (const auto& layout : data->storeDataSettings.slots)
        playerBoxes.slots.push_back(layout && layout->IsSupply() ? CopyOfPrototype(layout->id) : nullptr);

    // A new player finds the supply boxes ready.
    for (int slot = 0; slot < SlotCount(); ++slot) {
        if (const auto box = GetMyBox(slot); box && box->IsSupply()) {
            // SpeedUp ignores a box without a start moment, so this must come first. With a
            // maximum of 3600 the start then moves back 3600 seconds, and the box is ready at
            // once. This raises e_onUpdate ahead of e_onInitDone.
            box->timeLabel = DateTime::UtcNow();
            SpeedUp(slot, box->openConditions.max);
        }
    }
}

std::shared_ptr<LootBoxData> LootBoxController::CopyOfPrototype(std::string_view a_id) const {
    const LootBoxData* prototype = data ? data->GetBox(a_id) : nullptr;
    return prototype ? std::make_shared<LootBoxData>(*prototype) : nullptr;
}

void LootBoxController::ToggleTickCoroutine(bool a_bOn) {
    // Asking for the state that the routine is already in is logged and changes nothing.
    if (a_bOn && m_tickRoutine.IsRunning())
        Log::Error("Tick Coroutine is already running!");
    else if (a_bOn)
        m_tickRoutine = Tick();
    else if (m_tickRoutine.IsRunning())
        m_tickRoutine.Stop();
    else
        Log::Error("Unable to stop coroutine: Tick Coroutine is not running!");
}

Routine LootBoxController::Tick() {
    while (true) {
        co_await Seconds(1);
        for (int slot = 0; slot < SlotCount(); ++slot) {
            // The local pointer keeps the box alive if a subscriber empties the slot during the
            // update.
            if (const auto box = GetMyBox(slot); box && box->state == EState::OPENING)
                UpdateBoxTimer(*box);
        }
    }
}

void LootBoxController::UpdateBoxTimer(LootBoxData& a_box) {
    // Computed from the start moment rather than counted up, so missed ticks and time with the
    // game closed are included. A box started 90 seconds ago with a maximum of 60 becomes ready on
    // this call. Progress short of the end is not announced.
    a_box.openConditions.amount = RoundToInt((DateTime::UtcNow() - a_box.timeLabel).TotalSeconds());
    if (a_box.openConditions.amount >= a_box.openConditions.max) {
        a_box.state = EState::READY_TO_OPEN;
        AnnounceAndSave();
    }
}

int LootBoxController::AddBox(std::string_view a_boxId) {
    // A copy, so the state and timer of the player's box never touch the shared configuration.
    const auto box = CopyOfPrototype(a_boxId);
    if (!box) {
        Log::Error("Unable to find loot box by UID: {}", a_boxId);
        return kNoSlot;
    }
    const int slot = FreeSlotIndex();
    if (slot == kNoSlot) {
        Log::Error("There is no free slot!");
        return kNoSlot;
    }
    box->state = EState::NEW;
    playerBoxes.slots[slot] = box;
    AnnounceAndSave();
    return slot;
}

std::shared_ptr<LootBoxData> LootBoxController::GetMyBox(int a_slot) const {
    if (a_slot < 0 || a_slot >= SlotCount()) {
        Log::Error("GetMyBox -> Bad Parameters!");
        return nullptr;
    }
    return IsEmpty(playerBoxes.slots[a_slot].get()) ? nullptr : playerBoxes.slots[a_slot];
}

void LootBoxController::BoxAction(int a_slot, int a_amount) {
    const auto box = GetMyBox(a_slot);
    // An empty or missing slot is treated as NONE, which does nothing.
    switch (box ? box->state : EState::NONE) {
        case EState::NEW:
            return SetIdle(a_slot);
        case EState::IDLE:
            return StartOpen(a_slot);
        case EState::OPENING:
            return SpeedUp(a_slot, a_amount);
        case EState::READY_TO_OPEN:
            return OpenSlot(a_slot);
        case EState::NONE:
            return;
    }
}

void LootBoxController::SetIdle(int a_slot) {
    if (const auto box = GetMyBox(a_slot)) {
        box->state = EState::IDLE;
        AnnounceAndSave();
    }
}

void LootBoxController::StartOpen(int a_slot) {
    const auto box = GetMyBox(a_slot);
    if (!box) {
        Log::Error("Unablet o fidn box in slot! {}", a_slot);
    } else if (!box->IsSupply() && OpeningLimitReached()) {
        Log::Error("Simultaneous opening boxes limit reached!");
    } else {
        box->timeLabel = DateTime::UtcNow();
        box->openConditions.amount = 0;
        box->state = EState::OPENING;
        AnnounceAndSave();
    }
}

void LootBoxController::SpeedUp(int a_slot, int a_seconds) {
    const auto box = GetMyBox(a_slot);
    // A box at MinValue has no start moment that could be moved back.
    if (!box || box->timeLabel == DateTime::MinValue())
        return;
    // Moving the start back lengthens the time waited: 100 seconds elapsed and a speed-up of 60
    // make 160.
    box->timeLabel = box->timeLabel - TimeSpan::FromSeconds(a_seconds);
    UpdateBoxTimer(*box);
    AnnounceAndSave();
}

void LootBoxController::OpenSlot(int a_slot) {
    const auto box = GetMyBox(a_slot);
    if (!box)
        return;
    // The pointer is held across the event, so the comparison below can tell this box from another
    // one put in its slot.
    OpenBox(box.get(), 1);
    if (GetMyBox(a_slot) != box)
        return;  // A subscriber has put the slot to another use.

    if (box->IsSupply())
        StartOpen(a_slot);
    else
        RemoveBoxFromSlot(a_slot);
}

void LootBoxController::OpenBox(const LootBoxData* a_box, int a_amount) {
    if (!a_box || !GACHA)
        return;
    const LootBoxData box = *a_box;  // A subscriber may empty its slot.
    // Multiplied in 64 bits and then limited to int: 300,000 openings of 10,000 draws make
    // 3,000,000,000, more than an int holds. An unknown reward box still raises the event, with an
    // empty list.
    const auto reward = GACHA->OpenBox(box.gachaId, Saturate(int64_t{a_amount} * box.rewardAmount));
    e_onLootBoxOpenReward.Raise(box, a_amount, reward.value_or(std::vector<Item>()));
}

void LootBoxController::RemoveBoxFromSlot(int a_slot) {
    if (GetMyBox(a_slot)) {
        playerBoxes.slots[a_slot] = nullptr;
        AnnounceAndSave();
    }
}

int LootBoxController::FreeSlotIndex() const {
    for (int slot = 0; slot < SlotCount(); ++slot) {
        if (!GetMyBox(slot))
            return slot;
    }
    return kNoSlot;
}

int LootBoxController::FreeSlotsAmount() const {
    return static_cast<int>(std::count(playerBoxes.slots.begin(), playerBoxes.slots.end(), nullptr));
}

int LootBoxController::OpeningBoxAmount(bool a_exceptSupply) const {
    return static_cast<int>(std::count_if(playerBoxes.slots.begin(), playerBoxes.slots.end(), [&](const auto& a_box) {
        return !IsEmpty(a_box.get()) && a_box->state == EState::OPENING && !(a_exceptSupply && a_box->IsSupply());
    }));
}

bool LootBoxController::OpeningLimitReached() const {
    // Reaching the limit is enough to refuse: with a limit of 2, two opening boxes block a third.
    // A limit of 0 blocks all but supply boxes.
    return OpeningBoxAmount(/*a_exceptSupply=*/true) >= playerBoxes.simultaneousOpeningBoxesCount;
}

void LootBoxController::AnnounceAndSave() {
    // Subscribers run before the save, so changes that they make to the row are written too.
    e_onUpdate.Raise(playerBoxes);
    Save();
}

void LootBoxController::Save() const {
    Persistence::SaveEncrypted(SAVE_FILE_KEY, playerBoxes);
}

std::optional<LootBoxStoreData> LootBoxController::Load() {
    return Persistence::GetEncrypted<std::optional<LootBoxStoreData>>(SAVE_FILE_KEY);
}

}  // namespace Orlix
