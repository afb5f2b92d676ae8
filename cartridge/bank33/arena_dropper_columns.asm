; The dropper's sprite columns: 3 sprites above it while it climbs after a
; hit, right of it (X + $0C) when the hit came from its left, and 4 above it
; during a drop, 16 pixels lower, as its column on the screen stretches from
; above the view. Each takes the next entries of the shadow OAM from
; w_oam_fill_index on; the translated program's guards write only the
; entries that fit whole.

  org $7270
arena_dropper_right_hit_column:
  ldh a, (h_obj_x)
  add $0C
  ld hl, h_scroll_x
  sub (hl)
  ld b, a
  jr arena_dropper_hit_column
arena_dropper_left_hit_column:
  ldh a, (h_obj_x)
  ld hl, h_scroll_x
  sub (hl)
  ld b, a
; B = the column's screen X.
arena_dropper_hit_column:
  ldh a, (h_obj_y)
  ld hl, h_scroll_y
  sub (hl)
  ld e, a
  sprite_column_start DROPPER_HIT_COLUMN_TILE
  jr nz, .downward
  sprite_column_row_up $40
  sprite_column_row_up $50
  sprite_column_row_up $60
  sprite_column_end
.downward:
  sprite_column_row_down $40
  sprite_column_row_down $50
  sprite_column_row_down $60
  sprite_column_end

arena_dropper_drop_column:
  ldh a, (h_obj_y)
  add $10
  ld hl, h_scroll_y
  sub (hl)
  ld e, a
  ldh a, (h_obj_x)
  add 4
  ld l, low(h_scroll_x)
  sub (hl)
  ld b, a
  sprite_column_start DROPPER_DROP_COLUMN_TILE
  jr nz, .downward
  sprite_column_row_up $40
  sprite_column_row_up $50
  sprite_column_row_up $60
  sprite_column_row_up $70
  sprite_column_end
.downward:
  sprite_column_row_down $40
  sprite_column_row_down $50
  sprite_column_row_down $60
  sprite_column_row_down $70
  sprite_column_end
