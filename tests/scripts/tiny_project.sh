# Sourced by the tests of scripts/test.sh and .ci/run: tiny_project SOURCE DIR makes DIR a project
# that runs those scripts as they are, on real cmake and ctest, in seconds: no compiler, a setup and
# checks that pass at once, a gamehost that refuses test mode, and tests that pass, fail, are killed
# or stall. Whatever stalls (the build with STALL_BUILD set, the "stall." tests, the format check with
# STALL_FORMAT set) first makes the file $STALLED, then waits until a signal ends it.
tiny_project() {
    local source=$1 dir=$2
    mkdir -p "$dir/scripts" "$dir/.ci" || return 1
    cp "$source/scripts/test.sh" "$source/scripts/lib.sh" "$dir/scripts/" && cp "$source/.ci/run" "$dir/.ci/" || return 1
    local stall='touch "$STALLED"; exec tail -f /dev/null'
    printf '#!/bin/sh\nexit 0\n' >"$dir/scripts/setup.sh"
    for check in check-layers check-files fuzz; do printf '#!/bin/sh\nexit 0\n' >"$dir/scripts/$check.sh"; done
    printf '#!/bin/sh\n[ -z "$STALL_FORMAT" ] || { %s; }\n' "$stall" >"$dir/scripts/check-format.sh"
    printf '#!/bin/sh\nexit 2\n' >"$dir/gamehost.sh"
    printf '#!/bin/sh\n%s\n' "$stall" >"$dir/stall.sh"
    printf '#!/bin/sh\n[ -z "$STALL_BUILD" ] || { %s; }\n' "$stall" >"$dir/build_step.sh"
    chmod +x "$dir"/scripts/*.sh "$dir"/*.sh
    cat >"$dir/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.16)
project(tiny NONE)
enable_testing()
add_custom_target(build_step ALL COMMAND ${CMAKE_SOURCE_DIR}/build_step.sh)
add_custom_target(gamehost COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/gamehost.sh ${CMAKE_BINARY_DIR}/gamehost/gamehost)
foreach(i 1 2 3)
  add_test(NAME pass.${i} COMMAND sh -c "echo passing ${i}")
endforeach()
add_test(NAME stall.after_three COMMAND ${CMAKE_SOURCE_DIR}/stall.sh)
# A shard whose failing tests print their reruns early in a long output.
add_test(NAME fail.shard0of2 COMMAND sh -c "echo '[ RUN      ] Suite.Fails'; echo 'rerun alone: /b/game_tests --gtest_filter=Suite.Fails'; echo 'rerun the shard: GTEST_TOTAL_SHARDS=2 GTEST_SHARD_INDEX=0 /b/game_tests --gtest_shuffle --gtest_random_seed=1'; seq -f 'shard0 line %g' 1 500; echo '[  FAILED  ] 1 test'; exit 1")
# A shard killed, as the kernel kills one out of memory, after a long output.
add_test(NAME fail.shard1of2 COMMAND sh -c "seq -f 'shard1 line %g' 1 32460; kill -9 $$")
add_test(NAME fail.ShellTest COMMAND sh -c "echo 'shell test: the first line'; seq -f 'shell line %g' 1 60; echo 'FAIL: the tour stopped' >&2; exit 1")
set_tests_properties(stall.after_three PROPERTIES DEPENDS "pass.1;pass.2;pass.3")
CMAKE
}
