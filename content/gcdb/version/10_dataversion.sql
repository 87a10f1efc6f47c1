-- The packaged data-version list ("DataVersionDb"): one row per downloadable data file, with its
-- title, size figure, version, package address, settings key of its installed version and the
-- folder below "files/" it is unpacked into.
CREATE TABLE dataVersionDb (no INTEGER PRIMARY KEY, title TEXT, memorySize INTEGER, version INTEGER, url TEXT,
  versionKey TEXT, folder TEXT);

INSERT INTO dataVersionDb (no, title, memorySize, version, url, versionKey, folder) VALUES
  (1, '게임 데이터', 2048, 1, 'https://cdn.example.com/data/data_db_1.zip', 'data_db_version', 'gm/code_fix/data_db/'),
  (3, '프랜차이즈 데이터', 512, 1, 'https://cdn.example.com/data/fran_db_1.zip', 'fran_db_version', 'gm/code_fix/fran_db/'),
  (8, '텍스트 데이터', 256, 1, 'https://cdn.example.net/data/text_1.zip', 'text_version', 'gm/code_fix/text/'),
  (22, '소셜 텍스트', 128, 1, 'https://cdn.example.net/data/gc_db_1.zip', 'gc_db_version', 'gc/db/');
