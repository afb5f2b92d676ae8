; The level entries: for each level 0-50 the address of its list of entries in
; bank 0A, whose slots point at the entry records there. A slot without an
; entry points at the end marker, which ends the game (the soft reset).
; The stand-in's level 3 and levels 18-24 and 30-50 share one list.

  org $2C98
level_entry_lists:
  dw entry_list_level_0, entry_list_level_1
  dw entry_list_level_2, entry_list_other, entry_list_level_4, entry_list_level_5, entry_list_level_6
  dw entry_list_level_7, entry_list_level_8
  dw entry_list_level_9, entry_list_level_10, entry_list_level_11, entry_list_level_12, entry_list_level_13, entry_list_level_14, entry_list_level_15
  dw entry_list_level_16, entry_list_level_17, entry_list_other, entry_list_other, entry_list_other, entry_list_other, entry_list_other
  dw entry_list_other, entry_list_other, entry_list_level_25, entry_list_level_26, entry_list_level_27, entry_list_level_28, entry_list_level_29
  dw entry_list_other, entry_list_other, entry_list_other, entry_list_other, entry_list_other, entry_list_other, entry_list_other
  dw entry_list_other, entry_list_other, entry_list_other, entry_list_other, entry_list_other, entry_list_other, entry_list_other
  dw entry_list_other, entry_list_other, entry_list_other, entry_list_other, entry_list_other, entry_list_other, entry_list_other

  org $2D00
no_level_entry:
  db $FF
