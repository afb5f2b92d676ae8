; The arena opponent of type 0x39 (bank 33), four hits' strength (format as
; in bank32_templates.asm); right after the swaying object's template.

  org $45D9
arena_opponent_template:
  level_kind_template $39, $A8, -40 & $FF, $00, $05, $5AC7, $15, arena_opponent_init
