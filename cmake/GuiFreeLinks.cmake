# The targets marked GUI-free (the target property PRAVANTA_GUI_FREE, set by
# pravanta_library(... GUI_FREE ...)) must not reach Qt Gui, however long the way: the background
# reminders stand on them alone and never load a graphical library. pravanta_gui_free_links()
# runs once every target is defined and stops the configure naming the way to Qt Gui it finds.
include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/OneWayLinks.cmake)

function(pravanta_gui_free_links)
  _pravanta_targets_below(${PROJECT_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(gui_free ${target} PRAVANTA_GUI_FREE)
    if(NOT gui_free)
      continue()
    endif()
    # Breadth first from the target, each target reached remembering the one it was reached from.
    set(seen ${target})
    set(queue ${target})
    while(queue)
      list(POP_FRONT queue at)
      _pravanta_linked_targets(${at} "[A-Za-z0-9_.+-]+(::[A-Za-z0-9_.+-]+)?" links)
      foreach(link IN LISTS links)
        if(link IN_LIST seen)
          continue()
        endif()
        list(APPEND seen ${link})
        set(from_${link} ${at})
        if(link MATCHES "^Qt[0-9]*::(Gui|Widgets)$")
          set(way ${link})
          set(step ${link})
          while(NOT step STREQUAL target)
            set(step ${from_${step}})
            list(PREPEND way ${step})
          endwhile()
          list(JOIN way " -> " shown)
          # The way on a line of its own, indented, is shown as it is, not wrapped.
          message(FATAL_ERROR "${target} is GUI-free but reaches Qt Gui:\n  ${shown}\n"
                              "A GUI-free library links only GUI-free ones and Qt's modules "
                              "without a window (Core, Sql, DBus); move what needs Qt Gui into a "
                              "library of its own.")
        endif()
        list(APPEND queue ${link})
      endforeach()
    endwhile()
  endforeach()
endfunction()
