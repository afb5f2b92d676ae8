; Down held at the start of a level in progress mode 2: eleven levels start at
; another entry of their entry list, which a resume keeps as well, and
; w_alt_entry_flag says so. A restored level keeps its entry.
PROGRESS_MODE_COMPLETE equ 2

  org $4266
choose_alternative_entry:
  ld a, (w_progress_mode)
  cp PROGRESS_MODE_COMPLETE
  ret nz
  ld a, (w_level_load_flags)
  and LEVEL_RESTORED
  ret nz
  ld a, (w_level)
  rst $28
  dw keep_entry, keep_entry, keep_entry, keep_entry, alternative_entry_level_4     ; 0-4
  dw keep_entry, keep_entry, keep_entry, keep_entry, alternative_entry_level_9     ; 5-9
  dw keep_entry, keep_entry, keep_entry, keep_entry, alternative_entry_level_14    ; 10-14
  dw keep_entry, keep_entry, keep_entry, keep_entry, alternative_entry_level_19    ; 15-19
  dw keep_entry, keep_entry, keep_entry, keep_entry, alternative_entry_level_24    ; 20-24
  dw keep_entry, keep_entry, keep_entry, keep_entry, alternative_entry_level_29    ; 25-29
  dw keep_entry, keep_entry, keep_entry, keep_entry, alternative_entry_level_34    ; 30-34
  dw keep_entry, keep_entry, keep_entry, alternative_entry_level_38                ; 35-38
  dw alternative_entry_level_39, keep_entry, keep_entry, keep_entry, keep_entry    ; 39-43
  dw alternative_entry_level_44, keep_entry, keep_entry, keep_entry, keep_entry    ; 44-48
  dw alternative_entry_level_49, keep_entry                                        ; 49-50
keep_entry:
  ret
alternative_entry_level_4:
  ld a, 1
  ld (w_alt_entry_flag), a
  ld a, $0E
  ld (w_level_entry), a
  ld (w_saved_level_entry), a
  ret
alternative_entry_level_9:
  ld a, 1
  ld (w_alt_entry_flag), a
  ld a, $0F
  ld (w_level_entry), a
  ld (w_saved_level_entry), a
  ret
alternative_entry_level_14:
  ld a, 1
  ld (w_alt_entry_flag), a
  ld a, $07
  ld (w_level_entry), a
  ld (w_saved_level_entry), a
  ret
alternative_entry_level_19:
  ld a, 1
  ld (w_alt_entry_flag), a
  ld a, $15
  ld (w_level_entry), a
  ld (w_saved_level_entry), a
  ret
alternative_entry_level_24:
  ld a, 1
  ld (w_alt_entry_flag), a
  ld a, $15
  ld (w_level_entry), a
  ld (w_saved_level_entry), a
  ret
alternative_entry_level_29:
  ld a, 1
  ld (w_alt_entry_flag), a
  ld a, $10
  ld (w_level_entry), a
  ld (w_saved_level_entry), a
  ret
alternative_entry_level_34:
  ld a, 1
  ld (w_alt_entry_flag), a
  ld a, $04
  ld (w_level_entry), a
  ld (w_saved_level_entry), a
  ret
alternative_entry_level_38:
  ld a, 1
  ld (w_alt_entry_flag), a
  ld a, $12
  ld (w_level_entry), a
  ld (w_saved_level_entry), a
  ret
alternative_entry_level_39:
  ld a, 1
  ld (w_alt_entry_flag), a
  ld a, $11
  ld (w_level_entry), a
  ld (w_saved_level_entry), a
  ret
alternative_entry_level_44:
  ld a, 1
  ld (w_alt_entry_flag), a
  ld a, $13
  ld (w_level_entry), a
  ld (w_saved_level_entry), a
  ret
alternative_entry_level_49:
  ld a, 1
  ld (w_alt_entry_flag), a
  ld a, $08
  ld (w_level_entry), a
  ld (w_saved_level_entry), a
  ret
