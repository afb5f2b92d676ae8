; The encounter's vertical steps (object type 0x36 and its children), each the
; rest of a frame's update: one entry of a step table at h_obj_motion_index,
; the table's last step repeating from its end mark $80 on. The rise's tables
; hold 0 or rises only, so any other entry borrows from Y's high byte unless
; the low byte carries.

  org $5775
; Up by the table at BC; an entry of 0 leaves Y as it is.
encounter_rise_step:
  step_table_entry
  and a
  ret z
  ld l, low(h_obj_y)
  add a, (hl)
  ld (hl), a
  ret c
  inc l
  dec (hl)
  ret

; Down by the encounter's fall table.
encounter_fall_step:
  ld bc, encounter_fall
  step_table_entry
  ld l, low(h_obj_y)
  add a, (hl)
  ld (hl), a
  ret nc
  inc l
  inc (hl)
  ret
