#pragma once

/// The game's literal vocabulary. Saves, content and analytics rely on these exact texts.
namespace Nerin::Constants {

/// Preference keys.
namespace SaveKeys {
inline constexpr char BOOST_ELAPSED_TIME[] = "BoostElapsedTime";
inline constexpr char BOOST_SAVED_COEFF[] = "BoostSavedCoeff";
inline constexpr char USER_DATA[] = "UserData";
inline constexpr char BEST_EVENT_TIME[] = "BestEventTime";
inline constexpr char TOP_TEN_BEST[] = "TopTenBest";
inline constexpr char PREV_TOP_TEN_BEST[] = "PrevTopTenBest";
inline constexpr char PREVIOUS_BEST_EVENT_TIME[] = "PrevBestEventTime";
inline constexpr char LAST_SHOWN_EVENT_PANEL_TIME[] = "LastShownEventPanelTime";
inline constexpr char TOGGLE_MUSIC[] = "ToggleMusic";
inline constexpr char TOGGLE_SFX[] = "ToggleSFX";
inline constexpr char TOGGLE_HAPTIC[] = "ToggleHaptic";
inline constexpr char SkyMap[] = "SkyMap";          // Followed by the mode's name.
inline constexpr char SkyInvenory[] = "SkyMapInv";  // Followed by the mode's name.
}  // namespace SaveKeys

/// Asset folders and sprite atlases.
namespace Paths {
inline constexpr char AssetsPath[] = "Assets/_RTU/";
inline constexpr char PomkinsBodies[] = "Bodies";
inline constexpr char Tropheys[] = "Tropheys";
inline constexpr char PomkinsHats[] = "Hats";
inline constexpr char PomkinsHandhelds[] = "HandheldObjects";
inline constexpr char ConfigsAssetPath[] = "Assets/_RTU/Prefabs/Configs.prefab";
inline constexpr char EventImages[] = "Events";
}  // namespace Paths

namespace Scenes {
inline constexpr char GAME[] = "Game";
}  // namespace Scenes

/// Event names.
namespace Analytics {
inline constexpr char FirstCountry[] = "first_country";
inline constexpr char FirstContinent[] = "first_continent";
inline constexpr char UnlockSector[] = "level_start";
inline constexpr char AllConnected[] = "level_end";
}  // namespace Analytics

/// Placements.
namespace Ads {
inline constexpr char OFFLINE_INCOME[] = "offline_income";
inline constexpr char UPGRADE_STAR_LEVEL[] = "upgrade_star_level";
inline constexpr char BOOST_TYPE[] = "boost_";  // Followed by the boost's name.
inline constexpr char AD_BREAK[] = "ad_break_inter";
inline constexpr char AD_BOOST_INCOME[] = "ad_boost_income_";  // Followed by the multiplier.
inline constexpr char UNLOCK_SECTOR[] = "unlock_sector";
inline constexpr char PROLONG_EVENT[] = "prolong_event";
}  // namespace Ads

/// Item types and ids.
namespace Inventory {
inline constexpr char TYPE_BOOST[] = "Boost";
inline constexpr char TYPE_RESOURCE[] = "Resource";
inline constexpr char UID_SOFT[] = "SOFT";
inline constexpr char UID_KEY[] = "KEY";
inline constexpr char Texture[] = "Texture";
}  // namespace Inventory

/// Ids of texts.
namespace SIDS {
inline constexpr char NOT_ENOUGH_KEYS[] = "SID_NOT_ENOUGH_KEYS";
inline constexpr char NO_ADS[] = "SID_NO_ADS_AVAILABLE";
inline constexpr char NO_SOFT[] = "SID_NO_RESS";
inline constexpr char SAVE_FAILED[] = "SID_SAVE_FAILED";
inline constexpr char PAGE_NOT_OPENED[] = "SID_PAGE_NOT_OPENED";
inline constexpr char LOCAL_NOTIF_KEY[] = "tamberquill";  // Not a text: the notification channel.
inline constexpr char LOCAL_NOTIF_DAY_1_TITLE[] = "SID_LOCAL_NOTIF_DAY_1_TITLE";
inline constexpr char LOCAL_NOTIF_DAY_1_DESC[] = "SID_LOCAL_NOTIF_DAY_1_DESC";
inline constexpr char LOCAL_NOTIF_DAY_2_TITLE[] = "SID_LOCAL_NOTIF_DAY_2_TITLE";
inline constexpr char LOCAL_NOTIF_DAY_2_DESC[] = "SID_LOCAL_NOTIF_DAY_2_DESC";
inline constexpr char LOCAL_NOTIF_DAY_3_TITLE[] = "SID_LOCAL_NOTIF_DAY_3_TITLE";
inline constexpr char LOCAL_NOTIF_DAY_3_DESC[] = "SID_LOCAL_NOTIF_DAY_3_DESC";
inline constexpr char LOCAL_NOTIF_DAY_7_TITLE[] = "SID_LOCAL_NOTIF_DAY_7_TITLE";
inline constexpr char LOCAL_NOTIF_DAY_7_DESC[] = "SID_LOCAL_NOTIF_DAY_7_DESC";
inline constexpr char LOCAL_NOTIF_2HOURS_TITLE[] = "SID_LOCAL_NOTIF_2HOURS_TITLE";
inline constexpr char LOCAL_NOTIF_2HOURS_DESC[] = "SID_LOCAL_NOTIF_2HOURS_DESC";
inline constexpr char NO_PLACEHOLDERS[] = "SID_NO_PLACEHOLDERS";
inline constexpr char CONTINENT_LOCKED[] = "SID_CONTINENT_LOCKED";
}  // namespace SIDS

/// Pool tags and the addresses of templates.
namespace AssetAddresses {
inline constexpr char StarPrefab[] = "Star";  // Also the stars' layer.
inline constexpr char LittleSoft[] = "LittleSoft";
inline constexpr char UNLOCK_SECTOR_CANVAS[] = "Assets/_RTU/Prefabs/UI/UnlockSectorCanvas.prefab";
inline constexpr char UNLOCK_ZONE_CANVAS[] = "Assets/_RTU/Prefabs/UI/UIUnlockZoneCanvas.prefab";
inline constexpr char VFX_ResKey[] = "VFX/ResVFX_Key.prefab";
inline constexpr char VFX_ObjKey[] = "VFX/ResVFX_Obj.prefab";
inline constexpr char ContinentsImages[] = "Assets/_QMV/Art/UIKit/Continents";
}  // namespace AssetAddresses

/// Pool tags.
namespace Sky {
inline constexpr char Connection[] = "Connection";
inline constexpr char Cart[] = "Cart";
}  // namespace Sky

namespace Sounds {
inline constexpr char COLLECT[] = "CollectSound";
inline constexpr char UPGRADED[] = "Upgraded";
inline constexpr char CONNECTED[] = "Connected";
inline constexpr char NEW_SECTOR[] = "SectorOpened";
inline constexpr char NEW_ZONE[] = "ZoneOpened";
}  // namespace Sounds

namespace Animations {
inline constexpr char PK_CONNECT[] = "CONNECT";
}  // namespace Animations

namespace Tags {
inline constexpr char DECOR_TAG[] = "Decor";
}  // namespace Tags

}  // namespace Nerin::Constants
