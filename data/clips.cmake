# The spoken clips: each line of clips.txt is said by espeak-ng's Thai voice, its leading silence
# dropped and its voice brought to the loudness all clips share (tally-makeclip), and kept as an mp3
# in the program folder. Every clip is made again when clips.txt or the making tool changes.
find_program(ESPEAK_NG espeak-ng REQUIRED)
find_program(LAME lame REQUIRED)

set(clip_list ${CMAKE_CURRENT_SOURCE_DIR}/clips.txt)
set(clip_dir ${TALLY_PROGRAM_DIR}/data/mp3)
set(wave_dir ${CMAKE_CURRENT_BINARY_DIR}/clips)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${clip_list})
file(MAKE_DIRECTORY ${clip_dir} ${wave_dir})

file(STRINGS ${clip_list} clip_lines ENCODING UTF-8)
set(clip_files)
foreach(line IN LISTS clip_lines)
  if(line MATCHES "^([^# \t][^ \t]*)[ \t]+(.+)$")
    set(clip ${CMAKE_MATCH_1})
    set(words ${CMAKE_MATCH_2})
    add_custom_command(
      OUTPUT ${clip_dir}/${clip}
      COMMAND ${ESPEAK_NG} -v th -w ${wave_dir}/${clip}.spoken.wav "${words}"
      COMMAND tally-makeclip ${wave_dir}/${clip}.spoken.wav ${wave_dir}/${clip}.wav
      COMMAND ${LAME} --quiet ${wave_dir}/${clip}.wav ${clip_dir}/${clip}
      DEPENDS ${clip_list} tally-makeclip
      COMMENT "Clip ${clip}"
      VERBATIM)
    list(APPEND clip_files ${clip_dir}/${clip})
  endif()
endforeach()

add_custom_target(clips ALL DEPENDS ${clip_files})
