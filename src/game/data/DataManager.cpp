#include "game/data/DataManager.h"

#include "core/Format.h"
#include "core/Json.h"
#include "core/Log.h"
#include "engine/PerRun.h"
#include "engine/resources/Resources.h"
#include "game/activity/ActManager.h"
#include "game/data/AssetManager.h"
#include "game/data/PlayerDataModule.h"
#include "game/rank/RankData.h"
#include "game/reporting/AnalyticsManager.h"
#include "game/signin/SignInModel.h"
#include "rules/CardConstant.h"
#include "rules/LevelConstant.h"
#include "rules/LevelDataGroup.h"

namespace mahjong {

namespace {

// Past its last stored level, a ladder repeats a stretch that begins well beyond the easy ones.
constexpr int FirstRepeatedLevel = 400;
constexpr int MainCycleOrigin = 2000;
constexpr int MainCycleLength = 1600;

constexpr int MusicLoadedStep = 11;
constexpr std::size_t MonthsInYear = 12;

// What the game takes for granted of a table beyond its form: the lists that fixed numbers point into are that long.

void CheckDrawn(const SpriteLink& picture)
{
    if (!Resources::HasSprite(picture.path))
        throw JsonError(Format("it names the picture \"{0}\", which the art lacks", picture.path));
}

void CheckDrawn(const std::vector<SpriteLink>& pictures, std::size_t least, std::string_view what)
{
    if (pictures.size() < least)
        throw JsonError(Format("it holds {0} {1}, and the game shows {2}", pictures.size(), what, least));
    for (const SpriteLink& picture : pictures)
        CheckDrawn(picture);
}

void CheckFilled(const SpriteAssets& art)
{
    // The first three of each kind are every player's, and the sign-in gives one more of each.
    if (std::ssize(art.m_BgThemeLists) <= SignInModel::ThemeBgID)
        throw JsonError(Format("it holds only {0} backgrounds", art.m_BgThemeLists.size()));
    if (std::ssize(art.m_TileLists) <= SignInModel::ThemeTileID)
        throw JsonError(Format("it holds only {0} tile styles", art.m_TileLists.size()));
    for (const BgTheme& theme : art.m_BgThemeLists) {
        for (const SpriteLink* picture : {&theme.Background, &theme.Kuang, &theme.Center, &theme.Preview})
            CheckDrawn(*picture);
    }
    for (const CardTheme& style : art.m_TileLists) {
        if (std::ssize(style.m_NormalCardLists) < CardConstant::OrdinaryFaceCount ||
            style.m_FlowerCardLists.size() < CardConstant::FlowerPictures.size() ||
            style.m_SeasonCardLists.size() < CardConstant::SeasonPictures.size())
            throw JsonError(Format("the tile style of {0} lacks faces", style.m_Back.path));
        for (const auto* faces : {&style.m_NormalCardLists, &style.m_FlowerCardLists, &style.m_SeasonCardLists})
            CheckDrawn(*faces, 0, "faces");
        for (const SpriteLink* picture : {&style.m_Back, &style.m_Mask, &style.m_ShadowBack, &style.m_ShadowFront})
            CheckDrawn(*picture);
        // A style without goal tiles of its own draws the shared ones.
        if (!style.m_RankCardLists.empty())
            CheckDrawn(style.m_RankCardLists, RankConst::RankIconNum, "goal tiles");
    }
    // A trophy for each month of the year; a head for each that the player and the opponents choose from; an icon and a
    // goal tile for each of the contest's goals.
    if (art.m_DailyMonthLists.size() < MonthsInYear)
        throw JsonError(
            Format("it holds {0} month trophies, and the game shows {1}", art.m_DailyMonthLists.size(), MonthsInYear));
    for (const DailyMonthSprite& month : art.m_DailyMonthLists) {
        for (const SpriteLink* picture : {&month.m_IconOff, &month.m_Icon, &month.m_IconDi, &month.m_IconLine})
            CheckDrawn(*picture);
    }
    CheckDrawn(art.m_PlayerHeadLists, RankConst::BotHeadCount, "heads");
    CheckDrawn(art.m_RankIconLists, RankConst::RankIconNum, "goal icons");
    CheckDrawn(art.m_RankGameIconLists, RankConst::RankIconNum, "goal tiles");
}

void CheckFilled(const RankBotNameGroup& names)
{
    if (std::ssize(names.m_BotNameLists) < RankConst::RankBotNum)
        throw JsonError(Format("it holds {0} names, and the leaderboard has {1} opponents", names.m_BotNameLists.size(),
                               RankConst::RankBotNum));
}

/// Strictly, as the other shipped configuration is read: the tables are ours, so a fault in one is a fault of the
/// build, to be seen at once rather than made the best of as a player's damaged save is.
template <class Table>
Table LoadTable(std::string_view path)
{
    return Resources::ReadWhole<Table>(path, [](const std::string& text) {
        Table table;
        ReadJson(ParseJson(text), table);
        CheckFilled(table);
        return table;
    });
}

template <class Entry>
const Entry& EntryOrFirst(const std::vector<Entry>& table, int index)
{
    static const Entry nothing;
    if (table.empty())
        return nothing;
    return index >= 0 && index < int(table.size()) ? table[index] : table.front();
}

} // namespace

GameTables GameTables::Load()
{
    return {.sprites = LoadTable<SpriteAssets>("SpriteAssets.json"),
            .botNames = LoadTable<RankBotNameGroup>("RankBotNameGroup.json")};
}

const GameTables& GameTables::Current()
{
    std::optional<GameTables>& tables = PerRun<std::optional<GameTables>>();
    if (!tables)
        tables = Load();
    return *tables;
}

void DataManager::OnStart()
{
    StartRoutine(PreloadMusic());
}

Routine DataManager::PreloadMusic()
{
    co_await NextFrame();
    GetAudioClip(CardConstant::Mahjong_BGM);
    AnalyticsManager::Instance().LoadingLogEvent(MusicLoadedStep);
}

void DataManager::LoadData()
{
    const GameTables& tables = GameTables::Current();
    m_SpriteAssets = tables.sprites;
    m_RankBotNameGroup = tables.botNames;
}

std::optional<GameLevel> DataManager::GetLevel(int levelId, GameMode mode) const
{
    std::optional<GameLevel> level;
    if (levelId >= 1) {
        const int local = GetLocalLevelID(levelId, mode);
        const int group = (local - 1) / LevelDataGroup::Size;
        const std::string path = Format("Levels/{0}/LevelDataGroup_{1}", GetLevelPath(levelId, mode), group);
        level = GameLevel::Parse(AssetManager::Instance().LoadLevelData(path, local));
    }
    if (level && level->IsPlayable()) {
        // Layers counted above the top hold no tile. A board resumed from a save is shaded from its layer count, so
        // it must be the one it was dealt with.
        level->groupCount = level->TopLayer() + 1;
        return level->PlayedIn(mode);
    }
    Log::Error(Format("There is no playable {0} level {1}", LowerCaseName(mode), levelId));
    return std::nullopt;
}

int DataManager::GetLocalLevelID(int levelId, GameMode mode) const
{
    const int last = GetMaxLevel(mode);
    if (mode == GameMode::Act)
        return ActManager::Instance().GetLevelId(std::min(levelId, last));
    if (levelId <= last)
        return levelId;
    if (mode == GameMode::Main)
        return (levelId - MainCycleOrigin) % MainCycleLength + FirstRepeatedLevel;
    return levelId % LevelConstant::Main_2_LevelCount + FirstRepeatedLevel;
}

int DataManager::GetMaxLevel(GameMode mode) const
{
    if (mode == GameMode::Act)
        return ActManager::Instance().GetMaxLevelCount();
    return mode == GameMode::Main ? LevelConstant::Main_1_LevelCount : LevelConstant::Daily_LevelCount;
}

std::string DataManager::GetLevelPath(int /*levelId*/, GameMode mode) const
{
    if (mode == GameMode::Act)
        return ActManager::Instance().GetLevelPath();
    return mode == GameMode::Main ? "Main_1" : "Daily";
}

const BgTheme* DataManager::GameBgTheme() const
{
    const auto index = std::size_t(PlayerDataModule::Instance().BackgroundTheme());
    return index < m_SpriteAssets.m_BgThemeLists.size() ? &m_SpriteAssets.m_BgThemeLists[index] : nullptr;
}

const CardTheme& DataManager::GetCardTheme() const
{
    return EntryOrFirst(m_SpriteAssets.m_TileLists, PlayerDataModule::Instance().CurrentStyle());
}

const DailyMonthSprite& DataManager::GetDailyMonthData(int index) const
{
    return EntryOrFirst(m_SpriteAssets.m_DailyMonthLists, index);
}

const Sprite* DataManager::GetHeadByID(int id) const
{
    return EntryOrFirst(m_SpriteAssets.m_PlayerHeadLists, id);
}

const Sprite* DataManager::GetRankIconByID(int id) const
{
    return EntryOrFirst(m_SpriteAssets.m_RankIconLists, id);
}

const Sprite* DataManager::GetRankGameIconByID(int id) const
{
    // The goal tile lies among the others, so it is drawn on the player's style of tile.
    const std::vector<SpriteLink>& styled = GetCardTheme().m_RankCardLists;
    return EntryOrFirst(styled.empty() ? m_SpriteAssets.m_RankGameIconLists : styled, id);
}

const std::string& DataManager::GetBotNameByID(int id) const
{
    return EntryOrFirst(m_RankBotNameGroup.m_BotNameLists, id);
}

const AudioClip* DataManager::GetAudioClip(std::string_view name)
{
    return Resources::LoadAudioClip(Format("Sounds/{0}", name));
}

} // namespace mahjong
