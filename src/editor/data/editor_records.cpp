/*
 * Keeps the level opened last in the preferences, with reading and writing going through the same
 * key and record type.
 */
#include "editor/data/editor_records.h"

#include "game/services/storage_util.h"

namespace LevelEditor::Data {

std::optional<EditorLevelData> LoadLastOpenedLevel()
{
    return Game::Services::StorageUtil::LoadData<EditorLevelData>(LastOpenedLevelKey);
}

void SaveLastOpenedLevel(const EditorLevelData& level)
{
    Game::Services::StorageUtil::SaveData(level, LastOpenedLevelKey);
}

} // namespace LevelEditor::Data
